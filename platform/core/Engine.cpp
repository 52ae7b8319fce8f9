// Engine: object ownership, component lifecycle, pointer dispatch, destruction and scene loads.
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/Camera.h"
#include "platform/core/Collider2D.h"
#include "platform/core/Component.h"
#include "platform/core/SceneLoader.h"
#include "platform/storage/Prefs.h"

namespace qb {

// Members are built in declaration order, so clock_ exists before scheduler_ and tweens_ receive
// it. The SceneLoader gets this engine while objects_, roots_ and components_, declared after
// loader_, are not built yet, so its constructor must not create objects.
Engine::Engine(EngineConfig config, Prefs& prefs, Log& log, Trace& trace)
    : config_(std::move(config)),
      prefs_(prefs),
      log_(log),
      trace_(trace),
      scheduler_(clock_, &trace_),
      tweens_(clock_, &trace_),
      loader_(std::make_unique<SceneLoader>(*this)) {
    trace_.setClock([this] { return clock_.time(); });
    components_.reserve(1024);
}

Engine::~Engine() {
    // Loops over a copy because destroyNow takes each root out of roots_.
    for (GameObject* root : std::vector<GameObject*>(roots_)) destroyNow(*root);
}

std::filesystem::path Engine::assetPath(std::string_view relative) const {
    return config_.assetsRoot / relative;
}

// Links the object straight into its parent's children or into roots_. The unique_ptr keeps the
// object's address fixed when objects_ grows, so the raw pointers held elsewhere stay valid.
GameObject& Engine::createObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    if (parent) {
        object.transform_.parent_ = parent;
        parent->children_.push_back(&object.transform_);
    } else {
        roots_.push_back(&object);
    }
    return object;
}

// Adding a listed root or removing an unlisted object does nothing, so destroyNow can call this
// for children as well as roots.
void Engine::setRoot(GameObject& object, bool isRoot) {
    auto it = std::find(roots_.begin(), roots_.end(), &object);
    if (isRoot && it == roots_.end()) roots_.push_back(&object);
    if (!isRoot && it != roots_.end()) roots_.erase(it);
}

GameObject* Engine::find(std::string_view path) const {
    const auto segments = readObjectPath(path);
    return segments ? findByPath(roots_, *segments) : nullptr;
}

// Only marks and queues. The whole subtree is marked, so a later destroy() of a descendant returns
// early instead of queueing a pointer that freeing the parent would leave dangling. When the child
// is destroyed first, both are queued, the child ahead of its parent.
void Engine::destroy(GameObject& object) {
    if (object.destroyed_) return;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroyed_ = true;
        for (Transform* child : o->transform_.children()) stack.push_back(&child->gameObject());
    }
    pendingDestroy_.push_back(&object);
}

// --- component lifecycle ---------------------------------------------------------------

void Engine::registerComponent(Component& c) {
    components_.push_back(&c);
    // While a file is being built the component is only listed; activateTree wakes it afterwards.
    if (!building_ && c.owner_->activeInHierarchy()) bringToLife(c);
}

// Gives awake() once, even to a disabled component, then onEnable() if it may be live. Each flag
// is set before its call, so a nested call from inside the hook does not repeat it.
void Engine::bringToLife(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    // Tested after awake(), which may itself have disabled or destroyed the component or hidden
    // its owner.
    if (c.enabled_ && !c.live_ && c.owner_->activeInHierarchy() && !c.destroyed_) {
        c.live_ = true;
        c.onEnable();
    }
}

void Engine::activateTree(GameObject& root) {
    if (!root.activeInHierarchy()) return;
    // Components of one object come to life together, objects in tree order.
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeSelf_) continue;
        // By index with the size read again, because awake() and onEnable() may attach more
        // components to this object.
        for (size_t i = 0; i < o->components_.size(); ++i) bringToLife(*o->components_[i]);
        // Pushed in reverse so the first child is popped first: for children A and B, A's whole
        // subtree comes to life before B. The list is read after the components' hooks, so
        // children they created are included.
        const auto& children = o->transform_.children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(&(*it)->gameObject());
    }
}

// wasActive is the state before the change. An object under a hidden parent is inactive before and
// after, so switching its own flag runs no hooks.
void Engine::activationChanged(GameObject& object, bool wasActive) {
    const bool nowActive = object.activeInHierarchy();
    if (building_ || wasActive == nowActive) return;
    if (nowActive) {
        activateTree(object);
        return;
    }
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        for (auto& c : o->components_)
            if (c->live_) {
                c->live_ = false;
                c->onDisable();
            }
        // A child whose own flag is off was already inactive, so its subtree is passed over.
        for (Transform* child : o->transform_.children())
            if (child->gameObject().activeSelf_) stack.push_back(&child->gameObject());
    }
}

// wasLive keeps onDisable() paired with onEnable(): a component that was not live is disabled
// without a call.
void Engine::componentEnabledChanged(Component& c, bool wasLive) {
    if (building_) return;
    if (c.enabled_) {
        if (c.owner_->activeInHierarchy()) bringToLife(c);
    } else if (wasLive) {
        c.live_ = false;
        c.onDisable();
    }
}

void Engine::runStarts() {
    // The size is read on each turn so components appended by start() are reached in the same
    // pass. An index survives the reallocation that an append may cause.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->live_ && !c->started_ && !c->destroyed_) {
            c->started_ = true;
            c->start();
        }
    }
}

void Engine::runUpdates() {
    // The count is fixed first, so a component added by an update() waits for the next frame,
    // where runStarts comes before its first update. With 10 entries, an eleventh added midway is
    // not visited.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->live_ && c->started_ && !c->destroyed_) c->update();
    }
}

// --- pointer ---------------------------------------------------------------------------

Camera* Engine::mainCamera() const {
    for (Component* c : components_)
        if (c && c->live_)
            if (auto* cam = dynamic_cast<Camera*>(c)) return cam;
    return nullptr;
}

Collider2D* Engine::hitTest(Vec2 screen) const {
    Camera* cam = mainCamera();
    if (!cam) return nullptr;
    const Vec2 world = cam->screenToWorldPoint(screen, 0).xy();
    // Topmost: the collider nearest the camera (smallest world z); on equal depth the one
    // created last, which is drawn over the earlier ones.
    Collider2D* best = nullptr;
    float bestZ = 0;
    for (Component* c : components_) {
        auto* col = dynamic_cast<Collider2D*>(c);
        if (!col || !col->live_ || col->destroyed_ || !col->overlapPoint(world)) continue;
        const float z = col->transform().position().z;
        // The first hit is taken whatever its depth, so the initial bestZ of 0 is never compared.
        // Depths 5, 2, 2 in creation order pick the third.
        if (!best || z <= bestZ) {
            best = col;
            bestZ = z;
        }
    }
    return best;
}

void Engine::dispatchPointer() {
    const Vec2 at = input_.position();
    // Sends the event to every live component of the object, not just its collider. live_ is read
    // just before each call, so a handler that hides the object silences the components after it.
    auto send = [](GameObject* o, void (Component::*event)()) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->live_) (c->*event)();
        }
    };
    if (input_.pressedThisFrame()) {
        uiHolds_ = interceptor_ && interceptor_->interceptPress(at);
        if (!uiHolds_) {
            Collider2D* hit = hitTest(at);
            pressed_ = hit ? &hit->gameObject() : nullptr;
            if (pressed_) send(pressed_, &Component::onPointerDown);
        }
    } else if (input_.held()) {
        if (uiHolds_) interceptor_->pointerHeld(at);
        // Drags go to the pressed object even when the pointer has left it. The destroyed_ test
        // covers the time between destroy() and the end of the frame, when destroyNow clears
        // pressed_.
        if (pressed_ && !pressed_->destroyed_) send(pressed_, &Component::onPointerDrag);
    }
    // Not part of the else chain above, so a press and release in one frame deliver both down and
    // up.
    if (input_.releasedThisFrame()) {
        if (uiHolds_ && interceptor_) interceptor_->pointerReleased(at);
        uiHolds_ = false;
        if (pressed_ && !pressed_->destroyed_) send(pressed_, &Component::onPointerUp);
        pressed_ = nullptr;
    }
}

// --- frame -----------------------------------------------------------------------------

void Engine::frame(double dt) {
    clock_.advance(dt);
    input_.beginFrame();
    dispatchPointer();
    runStarts();
    runUpdates();
    scheduler_.update();
    tweens_.step();
    scheduler_.endOfFrame();
    destroyPending();
    loadPendingScene();
}

void Engine::destroyPending() {
    while (!pendingDestroy_.empty()) {
        std::vector<GameObject*> batch;
        // Swapped out because onDestroy() may call destroy() and grow the queue; the outer loop
        // then takes those objects in another round.
        batch.swap(pendingDestroy_);
        for (GameObject* o : batch) destroyNow(*o);
    }
}

void Engine::destroyNow(GameObject& object) {
    // Children first, so a parent's onDestroy sees its children already gone.
    while (!object.transform_.children().empty())
        destroyNow(object.transform_.children().back()->gameObject());
    object.destroyed_ = true;
    if (pressed_ == &object) pressed_ = nullptr;
    for (auto& c : object.components_) {
        if (c->live_) {
            c->live_ = false;
            c->onDisable();
        }
        // A component that never awoke, such as one on an object that was never active, gets no
        // onDestroy().
        if (c->awoken_ && !c->destroyed_) c->onDestroy();
        c->destroyed_ = true;
        scheduler_.cancelOwner(c.get());
        tweens_.killTarget(c.get());
        // Nulled rather than erased, so the other entries keep their index and creation order.
        std::replace(components_.begin(), components_.end(), c.get(),
                     static_cast<Component*>(nullptr));
    }
    tweens_.killTarget(&object);
    tweens_.killTarget(&object.transform_);
    object.transform_.detachFromParent();
    setRoot(object, false);
    auto it =
        std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == &object; });
    // Frees the object and its components, so it comes after everything that uses them.
    if (it != objects_.end()) objects_.erase(it);
    // Compact once the list has gathered many holes.
    const auto holes = std::count(components_.begin(), components_.end(), nullptr);
    // Both limits must be passed: 300 holes in 500 entries compact the list, while 300 in 1000 or
    // 200 in 300 do not.
    if (holes > 256 && holes * 2 > static_cast<long>(components_.size()))
        components_.erase(std::remove(components_.begin(), components_.end(), nullptr),
                          components_.end());
}

// Only notes the request, so the last call in a frame wins.
void Engine::loadScene(int index) {
    pendingScene_ = index;
}

void Engine::loadPendingScene() {
    if (pendingScene_ < 0) return;
    const int index = pendingScene_;
    // Cleared before any hook runs, so a loadScene() call made from onDestroy(), awake() or
    // start() stays queued for the next frame.
    pendingScene_ = -1;
    for (GameObject* root : std::vector<GameObject*>(roots_))
        if (!root->keepOnLoad_) destroyNow(*root);
    if (index >= static_cast<int>(config_.scenes.size())) {
        log_.write("Scene " + std::to_string(index) + " does not exist");
        return;
    }
    sceneIndex_ = index;
    trace_.event("scene_load", {{"index", index}, {"file", config_.scenes[index]}});
    // Holds back awake() until every object of the file exists.
    building_ = true;
    std::vector<GameObject*> tops;
    try {
        tops = loader_->buildScene(config_.scenes[index]);
    } catch (...) {
        // Left set, the flag would make later activation changes and new components be ignored.
        building_ = false;
        throw;
    }
    building_ = false;
    // Every top object is activated before the first start() runs.
    for (GameObject* top : tops) activateTree(*top);
    runStarts();
}

// Runs awake() and onEnable() before returning if the new root is active in the hierarchy, but
// leaves start() to the next runStarts pass, or to the current one when called from a start().
GameObject& Engine::instantiate(const std::string& templatePath, Transform* parent) {
    building_ = true;
    GameObject* root = nullptr;
    try {
        root = &loader_->buildTemplate(templatePath, parent);
    } catch (...) {
        building_ = false;
        throw;
    }
    building_ = false;
    trace_.event("instantiate", {{"file", templatePath}, {"path", root->path()}});
    activateTree(*root);
    return *root;
}

}  // namespace qb
