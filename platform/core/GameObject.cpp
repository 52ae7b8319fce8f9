// GameObject: activation, paths and component attachment.
#include "platform/core/GameObject.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace qb {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)) {}
// Defined here because destroying the owned components needs the full Component type, which this
// file includes.
GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o;
         o = o->transform_.parent() ? &o->transform_.parent()->gameObject() : nullptr)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (active == activeSelf_) return;
    // Taken before the flag changes, since the engine compares the states before and after.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    refreshActive(wasActive);
    // Checked first because path() walks siblings and ancestors to build its string.
    if (engine_.trace().active())
        engine_.trace().event(active ? "show" : "hide", {{"path", path()}});
}

void GameObject::refreshActive(bool wasActive) {
    engine_.activationChanged(*this, wasActive);
}

void GameObject::onParentChanged() {
    engine_.setRoot(*this, transform_.parent() == nullptr);
}

// Repeated names are numbered in sibling order: three children "Cell" of "Board" give
// "Board/Cell", "Board/Cell#1" and "Board/Cell#2". Removing an earlier one therefore changes the
// later paths. Roots are numbered the same way among themselves.
std::string GameObject::path() const {
    std::string segment = name_;
    if (const Transform* p = transform_.parent()) {
        int repeat = 0;
        for (const Transform* sibling : p->children()) {
            if (sibling == &transform_) break;
            if (sibling->gameObject().name_ == name_) ++repeat;
        }
        if (repeat > 0) segment += "#" + std::to_string(repeat);
        return p->gameObject().path() + "/" + segment;
    }
    int repeat = 0;
    for (const GameObject* root : engine_.roots()) {
        if (root == this) break;
        if (root->name_ == name_) ++repeat;
    }
    if (repeat > 0) segment += "#" + std::to_string(repeat);
    return segment;
}

GameObject* GameObject::findChild(std::string_view pathSegment) const {
    const std::optional<PathSegment> segment = readPathSegment(pathSegment);
    return segment ? findChild(*segment) : nullptr;
}

GameObject* GameObject::findChild(const PathSegment& segment) const {
    // Counts down only on children whose name matches: index 1 skips the first match and returns
    // the second.
    int index = segment.index;
    for (Transform* child : transform_.children())
        if (child->gameObject().name_ == segment.name && index-- == 0) return &child->gameObject();
    return nullptr;
}

Component* GameObject::attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Set before registering, because registerComponent reads the owner and may run awake() at
    // once.
    c->owner_ = this;
    components_.push_back(std::move(component));
    engine_.registerComponent(*c);
    return c;
}

// Only the topmost object's flag counts, as loadPendingScene keeps or destroys whole root trees.
bool GameObject::keptOnLoad() const {
    const GameObject* root = this;
    while (root->transform_.parent()) root = &root->transform_.parent()->gameObject();
    return root->keepOnLoad_;
}

}  // namespace qb
