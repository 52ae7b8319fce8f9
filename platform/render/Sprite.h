// Sprite: a picture for renderers and UI images: an image file (100 pixels per unit) or a texture
// made at run time.
#pragma once

#include <string>

#include "platform/core/FieldCodec.h"
#include "platform/device/RenderDevice.h"

namespace qb {

struct Sprite {
    std::string path;     // under assets/; empty for a run-time sprite
    TextureId texture{};  // run-time sprites (downloaded images)
    PixelSize pixels{};   // run-time sprites' size
    float pixelsPerUnit = 100;

    bool empty() const { return path.empty() && !texture.valid(); }
    bool operator==(const Sprite& o) const { return path == o.path && texture == o.texture; }
};

template <>
struct FieldCodec<Sprite> {
    static void read(const json& j, Sprite& v, LoadContext& ctx) {
        v = {};
        if (j.is_null()) return;
        if (!j.is_string()) ctx.fail("expected a sprite file path");
        v.path = j.get<std::string>();
    }
    static json write(const Sprite& v) {
        if (!v.path.empty()) return v.path;
        return v.texture.valid() ? json("<runtime>") : json(nullptr);
    }
};

}  // namespace qb
