// RectTransform: a UI element's rectangle, anchored to its parent's (canvas units, y up).
#pragma once

#include "platform/core/ComponentRegistry.h"

namespace qb {

class Canvas;

class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 anchoredPosition{};   // of the pivot, from the anchors' reference point
    Vec2 sizeDelta{100, 100};  // size beyond the anchors' span
    Vec2 pivot{0.5f, 0.5f};

    static void describe(FieldList<RectTransform>& f);

    // The rectangle in its parent's space (canvas units, origin at the parent rect's lower-left).
    Rect rectInParent(const Rect& parent) const;
};

}  // namespace qb
