// Tweens: getter/setter pairs over transforms and colours for the tween manager.
#include "platform/core/Tweens.h"

#include "platform/core/Engine.h"

namespace qb {

namespace {

// Builds tweens from a getter, a setter and an end value and hands them to the tween manager of
// the engine that the animated object belongs to. Transform tweens go through onTransform, and the
// single-axis moves first through moveAxis; fades, plain values and component fields call the
// manager directly. The getters and setters hold references to their targets, so the owner passed
// along has to be the object or component that the target lives with.
TweenManager& manager(GameObject& o) {
    return o.engine().tweens();
}

// Value is deduced from what the getter returns, so the same helper serves Vec3 and float tweens.
// The end value must fit that type.
template <class Get, class Set>
Tween onTransform(Transform& t, Get get, Set set, auto end, double duration) {
    using Value = decltype(get(t));
    return manager(t.gameObject())
        .to(&t.gameObject(), TweenManager::Getter<Value>([&t, get] { return get(t); }),
            TweenManager::Setter<Value>([&t, set](Value v) { set(t, v); }), end, duration);
}

}  // namespace

Tween Tweens::move(Transform& t, Vec3 world, double duration) {
    // setPosition converts through the parent at each write, so the target stays a world point
    // even if the parent moves meanwhile.
    return onTransform(
        t, [](Transform& x) { return x.position(); },
        [](Transform& x, Vec3 v) { x.setPosition(v); }, world, duration);
}

Tween Tweens::moveLocal(Transform& t, Vec3 local, double duration) {
    return onTransform(
        t, [](Transform& x) { return x.localPosition(); },
        [](Transform& x, Vec3 v) { x.setLocalPosition(v); }, local, duration);
}

Tween Tweens::moveX(Transform& t, float worldX, double duration) {
    return moveAxis(t, &Vec3::x, worldX, duration, false);
}
Tween Tweens::moveY(Transform& t, float worldY, double duration) {
    return moveAxis(t, &Vec3::y, worldY, duration, false);
}
Tween Tweens::moveLocalX(Transform& t, float localX, double duration) {
    return moveAxis(t, &Vec3::x, localX, duration, true);
}
Tween Tweens::moveLocalY(Transform& t, float localY, double duration) {
    return moveAxis(t, &Vec3::y, localY, duration, true);
}

Tween Tweens::moveAxis(Transform& t, float Vec3::*axis, float to, double duration, bool local) {
    return onTransform(
        t, [axis, local](Transform& x) { return (local ? x.localPosition() : x.position()).*axis; },
        [axis, local](Transform& x, float v) {
            // The whole position is read again at each write and one component replaced, so a
            // moveX and a moveY can run together on one object without undoing each other.
            Vec3 p = local ? x.localPosition() : x.position();
            p.*axis = v;
            local ? x.setLocalPosition(p) : x.setPosition(p);
        },
        to, duration);
}

Tween Tweens::scale(Transform& t, Vec3 to, double duration) {
    return onTransform(
        t, [](Transform& x) { return x.localScale(); },
        [](Transform& x, Vec3 v) { x.setLocalScale(v); }, to, duration);
}

Tween Tweens::scale(Transform& t, float uniform, double duration) {
    return scale(t, Vec3{uniform, uniform, uniform}, duration);
}

Tween Tweens::rotateLocal(Transform& t, float degrees, double duration) {
    // The angle is a plain number with no wrap at 360: going from 350 to 10 is a change of -340,
    // not +20.
    return onTransform(
        t, [](Transform& x) { return x.localRotation(); },
        [](Transform& x, float v) { x.setLocalRotation(v); }, degrees, duration);
}

Tween Tweens::fade(Tintable& target, float alpha, double duration) {
    GameObject& o = target.tintedObject();
    return manager(o).to(&o, TweenManager::Getter<float>([&target] { return target.color().a; }),
                         TweenManager::Setter<float>([&target](float a) {
                             // Reads the current colour at each write, so a tint changed during
                             // the fade keeps its red, green and blue.
                             Color c = target.color();
                             c.a = a;
                             target.setColor(c);
                         }),
                         alpha, duration);
}

Tween Tweens::value(Component& owner, float from, float to, double duration,
                    std::function<void(float)> set) {
    // The start value is given, so no getter is needed. The owner here is the component and not
    // its game object.
    return manager(owner.gameObject()).fromTo(&owner, from, to, duration, std::move(set));
}

Tween Tweens::field(Component& owner, float& field, float to, double duration) {
    // The field is held by reference, so it has to live at least as long as owner, as a member of
    // it does.
    return manager(owner.gameObject())
        .to(&owner, TweenManager::Getter<float>([&field] { return field; }),
            TweenManager::Setter<float>([&field](float v) { field = v; }), to, duration);
}

}  // namespace qb
