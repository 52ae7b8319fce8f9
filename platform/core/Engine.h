// Engine: owns the scene objects, the clock, timed sequences, tweens, input and scenes, and runs
// frames.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/base/Trace.h"
#include "platform/core/GameObject.h"
#include "platform/core/PointerInput.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "platform/tween/TweenManager.h"

namespace qb {

class Camera;
class Collider2D;
class Prefs;
class SceneLoader;

// Takes a press before the colliders do (the UI canvas); returns true when it consumed it.
class PointerInterceptor {
  public:
    virtual ~PointerInterceptor() = default;
    virtual bool interceptPress(Vec2 screen) = 0;
    virtual void pointerHeld(Vec2 screen) = 0;
    virtual void pointerReleased(Vec2 screen) = 0;
};

struct EngineConfig {
    std::filesystem::path assetsRoot = "assets";
    std::vector<std::string> scenes;  // scene index -> file under assetsRoot
    Vec2 screenSize{1080, 1920};      // pixels
};

// Frame order:
//   1. the clock advances
//   2. queued input is applied; a press goes to the UI first, then to the topmost collider;
//      drag and release go to the collider that was pressed
//   3. start() of components that have not started (those created during this pass too)
//   4. update() of every live component, in creation order
//   5. timed sequences and delayed calls that fell due, in the order they were scheduled
//   6. tweens step
//   7. sequences waiting for the end of the frame
//   8. destruction of objects destroyed this frame (onDisable, onDestroy; their sequences,
//      delayed calls and tweens end), then a requested scene load, whose components start
//      at once (those their start() creates too): the frame drawn next shows the scene started
class Engine {
  public:
    Engine(EngineConfig config, Prefs& prefs, Log& log, Trace& trace);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Clock& clock() { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    TweenManager& tweens() { return tweens_; }
    PointerInput& input() { return input_; }
    Prefs& prefs() { return prefs_; }
    Log& log() { return log_; }
    Trace& trace() { return trace_; }
    SceneLoader& loader() { return *loader_; }
    const EngineConfig& config() const { return config_; }
    std::filesystem::path assetPath(std::string_view relative) const;

    // Platform services the engine does not know (drawing, text, audio, haptics), by type.
    template <class T>
    void setService(T* service) {
        services_[typeid(T)] = service;
    }
    template <class T>
    T* service() const {
        auto it = services_.find(typeid(T));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

    Vec2 screenSize() const { return config_.screenSize; }
    void setScreenSize(Vec2 pixels) { config_.screenSize = pixels; }
    // The pointer (mouse, or the first touch) in screen pixels from the lower-left corner, y up,
    // at depth 0: the frame levels that measure a swipe on the screen itself work in.
    Vec3 pointerScreenPixels() const {
        return {input_.position().x, config_.screenSize.y - input_.position().y, 0};
    }

    // Objects. A new object is active; destruction takes effect at the end of the frame.
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    void destroy(GameObject& object);
    const std::vector<GameObject*>& roots() const { return roots_; }
    // By GameObject::path(); null for a malformed path (see readObjectPath) as for a missing one.
    GameObject* find(std::string_view path) const;
    template <class T>
    void forEachComponent(auto&& fn) const {
        for (Component* c : components_)
            if (c)
                if (auto* t = dynamic_cast<T*>(c)) fn(*t);
    }

    // Scenes: the load happens at the end of the frame; kept objects survive it.
    void loadScene(int index);
    int sceneIndex() const { return sceneIndex_; }
    // Builds a template file's objects under parent (keeping their local placement), now.
    GameObject& instantiate(const std::string& templatePath, Transform* parent);

    // The camera the pointer is seen through: the first active camera (the level camera).
    Camera* mainCamera() const;
    void setPointerInterceptor(PointerInterceptor* ui) { interceptor_ = ui; }
    PointerInterceptor* pointerInterceptor() const { return interceptor_; }
    GameObject* pressedObject() const { return pressed_; }
    // The press being held went to the UI, not to the scene.
    bool uiHoldsPointer() const { return uiHolds_; }

    void frame(double dt);
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Called by GameObject and Component; not for game code.
    void registerComponent(Component& component);
    void activationChanged(GameObject& object, bool wasActive);
    void componentEnabledChanged(Component& component, bool wasLive);
    void activateTree(GameObject& root);
    void setRoot(GameObject& object, bool isRoot);

  private:
    friend class SceneLoader;
    void dispatchPointer();
    Collider2D* hitTest(Vec2 screen) const;
    void runStarts();
    void runUpdates();
    void destroyPending();
    void destroyNow(GameObject& object);
    void loadPendingScene();
    void bringToLife(Component& c);

    EngineConfig config_;
    Prefs& prefs_;
    Log& log_;
    Trace& trace_;
    Clock clock_;
    Scheduler scheduler_;
    TweenManager tweens_;
    PointerInput input_;
    std::unique_ptr<SceneLoader> loader_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> components_;  // creation order; null once destroyed
    std::vector<GameObject*> pendingDestroy_;
    int pendingScene_ = -1;
    int sceneIndex_ = -1;
    bool quitRequested_ = false;
    bool building_ = false;  // a file is being built: activation waits for activateTree

    std::unordered_map<std::type_index, void*> services_;
    PointerInterceptor* interceptor_ = nullptr;
    bool uiHolds_ = false;
    GameObject* pressed_ = nullptr;
};

}  // namespace qb
