// Transform: local and world placement of a scene object and its place in the hierarchy.
#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/core/Affine.h"

namespace qb {

// Holds the placement of one scene object relative to its parent, together with its links in the
// hierarchy. Local values are stored, while world values are worked out from worldMatrix at each
// call, so their cost grows with the depth of the object. World setters convert to local values
// against the parent as it is at that moment; a later move of the parent carries the object along.
class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    // Parents and children refer to each other by address, so a copy would have links that no
    // other transform knows of.
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    float localRotation() const { return localRotation_; }  // degrees about z
    void setLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }

    // The world position is where the object's own origin lands.
    Vec3 position() const { return worldMatrix().apply({}); }
    void setPosition(Vec3 world);
    float rotation() const { return worldMatrix().rotationDegrees(); }
    void setRotation(float worldDegrees);
    Vec3 lossyScale() const { return worldMatrix().scale(); }

    Affine localMatrix() const { return Affine::trs(localPosition_, localRotation_, localScale_); }
    Affine worldMatrix() const;
    Vec3 transformPoint(Vec3 local) const { return worldMatrix().apply(local); }
    Vec3 inverseTransformPoint(Vec3 world) const { return worldMatrix().inverse().apply(world); }

    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world placement is kept, otherwise the local one.
    void setParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;

  private:
    friend class GameObject;
    friend class Engine;
    void detachFromParent();

    GameObject& owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    // Null for a root, whose local values are then its world values.
    Transform* parent_ = nullptr;
    // Plain pointers in sibling order, with new children added at the end; nothing here deletes
    // them.
    std::vector<Transform*> children_;
};

}  // namespace qb
