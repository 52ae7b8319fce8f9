// AudioClip: a sound file under assets/, as a component field.
#pragma once

#include <string>

#include "platform/core/FieldCodec.h"

namespace qb {

struct AudioClip {
    std::string path;
    bool empty() const { return path.empty(); }
};

template <>
struct FieldCodec<AudioClip> {
    static void read(const json& j, AudioClip& v, LoadContext& ctx) {
        v = {};
        if (j.is_null()) return;
        if (!j.is_string()) ctx.fail("expected a sound file path");
        v.path = j.get<std::string>();
    }
    static json write(const AudioClip& v) { return v.empty() ? json(nullptr) : json(v.path); }
};

}  // namespace qb
