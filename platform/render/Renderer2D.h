// Renderer2D: the base of everything drawn in the world, sorted by sorting order, then depth.
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "platform/render/DrawContext.h"

namespace qb {

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

template <>
struct FieldCodec<MaskInteraction> {
    static void read(const json& j, MaskInteraction& v, LoadContext& ctx);
    static json write(MaskInteraction v);
};

class Renderer2D : public Component {
  public:
    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;

    // Draws in screen space through ctx; called only while active and enabled.
    virtual void draw(DrawContext& ctx) = 0;
};

}  // namespace qb
