// Transform: hierarchy maths; world placement is computed from the parents on demand.
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace qb {

// Computes world placement by multiplying local matrices up the parent chain, and turns world
// values back into local ones when they are set. Nothing is cached, so a change to a parent shows
// in the next read of its children. Re-parenting updates both sides of the link, the child's
// parent_ and the parent's children_.
Affine Transform::worldMatrix() const {
    Affine m = localMatrix();
    for (const Transform* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

void Transform::setPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
}

void Transform::setRotation(float worldDegrees) {
    // Angles add up along the chain: a world angle of 90 under a parent at 30 is stored as 60.
    localRotation_ = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    // Has to be taken before the detach, while the old parents still count.
    const Affine world = worldMatrix();
    detachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        const Affine local = parent_ ? parent_->worldMatrix().inverse() * world : world;
        localPosition_ = local.apply({});
        localRotation_ = local.rotationDegrees();
        localScale_ = local.scale();
    }
    owner_.onParentChanged();
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::detachFromParent() {
    if (!parent_) return;
    auto& s = parent_->children_;
    // Erasing this way keeps the remaining siblings in order, which siblingIndex relies on.
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    parent_ = nullptr;
}

}  // namespace qb
