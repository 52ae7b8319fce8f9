// RectTransform: anchor arithmetic.
#include "platform/render/RectTransform.h"

namespace qb {

// Places a rectangle against a parent rectangle: the anchors mark out a share of the parent, to
// which the offset and extra size are added.
QB_REGISTER_COMPONENT(RectTransform);

void RectTransform::describe(FieldList<RectTransform>& f) {
    f("anchorMin", &RectTransform::anchorMin)("anchorMax", &RectTransform::anchorMax);
    f("anchoredPosition", &RectTransform::anchoredPosition)("sizeDelta", &RectTransform::sizeDelta);
    f("pivot", &RectTransform::pivot);
}

Rect RectTransform::rectInParent(const Rect& parent) const {
    // Equal anchors span nothing, leaving sizeDelta as the whole size; anchors 0 to 1 in a parent
    // 800 wide with sizeDelta.x -20 give 780.
    const Vec2 size{(anchorMax.x - anchorMin.x) * parent.w + sizeDelta.x,
                    (anchorMax.y - anchorMin.y) * parent.h + sizeDelta.y};
    const Vec2 reference{
        parent.x + (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x) * parent.w,
        parent.y + (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y) * parent.h};
    const Vec2 pivotAt = reference + anchoredPosition;
    return {pivotAt.x - pivot.x * size.x, pivotAt.y - pivot.y * size.y, size.x, size.y};
}

}  // namespace qb
