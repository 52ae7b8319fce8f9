// Pose: writing animated values into an object's transform and renderers.
#include "platform/anim/Pose.h"

#include "platform/core/GameObject.h"
#include "platform/core/Tintable.h"
#include "platform/render/Image.h"
#include "platform/render/RectTransform.h"
#include "platform/render/SpriteRenderer.h"

namespace qb {

// Copies the channels marked in the bit mask onto a live object, each behind its own bit, so a
// pose with only Alpha set moves nothing. An object without the component a channel needs, such as
// a sprite with nothing to show it, is passed over without an error.
void Pose::applyTo(GameObject& object) const {
    Transform& t = object.transform();
    if (has(Position)) {
        if (auto* rect = object.getComponent<RectTransform>())
            rect->anchoredPosition = position;
        else
            t.setLocalPosition({position.x, position.y, t.localPosition().z});
    }
    if (has(Rotation)) t.setLocalRotation(rotation);
    if (has(Scale)) t.setLocalScale({scale.x, scale.y, t.localScale().z});
    // A SpriteRenderer takes precedence: an Image gets the path only when the object has no
    // renderer.
    if (has(Sprite)) {
        if (auto* renderer = object.getComponent<SpriteRenderer>())
            renderer->sprite.path = sprite;
        else if (auto* image = object.getComponent<Image>())
            image->sprite.path = sprite;
    }
    if (has(Alpha))
        for (const auto& component : object.components())
            if (auto* tinted = dynamic_cast<Tintable*>(component.get())) {
                // The colour is read back first so that only its alpha changes and the tint set
                // elsewhere survives.
                Color c = tinted->color();
                c.a = alpha;
                tinted->setColor(c);
            }
}

}  // namespace qb
