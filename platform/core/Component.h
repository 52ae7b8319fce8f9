// Component: behaviour attached to a scene object, driven by the engine through a fixed lifecycle.
#pragma once

#include <functional>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/time/DelayedCall.h"
#include "platform/time/Sequence.h"

namespace qb {

// Lifecycle, in this order, each at most once unless noted:
//   awake()      when the component is created (on an active object) or its object is first
//                activated; static manager/instance references are set here
//   onEnable()   each time it becomes enabled and active in hierarchy
//   start()      before its first update, at the start of the next update pass
//   update()     every frame while enabled and active in hierarchy
//   onDisable()  each time it stops being enabled and active (also before destruction)
//   onDestroy()  at the end of the frame in which it or its object was destroyed
// Pointer events reach every component of the object whose collider was pressed:
//   onPointerDown() on press, onPointerDrag() every frame while held, onPointerUp() on release.
class Component {
  public:
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const { return owner_->transform(); }
    Engine& engine() const { return owner_->engine(); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

    // Runs a timed sequence on this component; it ends when the component is destroyed.
    SequenceHandle startSequence(Sequence sequence, std::string_view name = {});
    // Calls fn after delay seconds of game time, unless this component is destroyed first.
    DelayedCall invoke(std::function<void()> fn, double delaySeconds);

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}

  private:
    friend class GameObject;
    friend class Engine;
    friend class SceneLoader;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // onEnable ran and onDisable has not
    bool started_ = false;
    bool destroyed_ = false;
};

}  // namespace qb
