// Renderer2D: the mask-interaction field.
#include "platform/render/Renderer2D.h"

namespace qb {

// Converts mask interactions to and from their JSON names. When reading, a value that is not a
// string ends in the same ctx.fail as an unknown name, and v is not assigned on that path.
void FieldCodec<MaskInteraction>::read(const json& j, MaskInteraction& v, LoadContext& ctx) {
    const std::string s = j.is_string() ? j.get<std::string>() : "";
    if (s == "None")
        v = MaskInteraction::None;
    else if (s == "VisibleInsideMask")
        v = MaskInteraction::VisibleInsideMask;
    else if (s == "VisibleOutsideMask")
        v = MaskInteraction::VisibleOutsideMask;
    else
        ctx.fail("expected \"None\", \"VisibleInsideMask\" or \"VisibleOutsideMask\"");
}

json FieldCodec<MaskInteraction>::write(MaskInteraction v) {
    switch (v) {
        case MaskInteraction::VisibleInsideMask:
            return "VisibleInsideMask";
        case MaskInteraction::VisibleOutsideMask:
            return "VisibleOutsideMask";
        // None is written here too, so whatever comes out is a name read accepts.
        default:
            return "None";
    }
}

}  // namespace qb
