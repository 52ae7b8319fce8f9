// GameObject: a named scene object with an active flag, a transform and the components on it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ObjectPath.h"
#include "platform/core/Transform.h"

namespace qb {

class Component;
class Engine;

class GameObject {
  public:
    GameObject(Engine& engine, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Show/hide. Active in hierarchy means this object and all its parents are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // Unique path from the root, names joined by '/'; a repeated sibling name gets "#k"
    // (the second "Star" under a parent is "Star#1", the third "Star#2").
    std::string path() const;

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren() const;
    template <class T>
    T* addComponent() {
        return static_cast<T*>(attach(std::make_unique<T>()));
    }
    Component* attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Kept across scene loads (applies to the root of this object's hierarchy).
    void keepOnLoad() { keepOnLoad_ = true; }
    bool keptOnLoad() const;
    bool destroyed() const { return destroyed_; }

    // The child a path segment names ("Star#1"); null when the segment is malformed (see
    // readPathSegment) or names no child.
    GameObject* findChild(std::string_view pathSegment) const;
    GameObject* findChild(const PathSegment& segment) const;

  private:
    friend class Engine;
    friend class SceneLoader;
    friend class Transform;
    void onParentChanged();
    void refreshActive(bool wasActive);

    Engine& engine_;
    std::string name_;
    Transform transform_{*this};
    bool activeSelf_ = true;
    bool keepOnLoad_ = false;
    bool destroyed_ = false;  // marked; freed at the end of the frame
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::getComponentInChildren() const {
    if (auto* t = getComponent<T>()) return t;
    for (Transform* child : transform_.children())
        if (auto* t = child->gameObject().getComponentInChildren<T>()) return t;
    return nullptr;
}

}  // namespace qb
