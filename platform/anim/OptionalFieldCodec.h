// OptionalFieldCodec: a scene field that may be left out (or null), so a file's own default
// applies.
#pragma once

#include <optional>

#include "platform/core/FieldCodec.h"

namespace qb {

template <class T>
struct FieldCodec<std::optional<T>> {
    static void read(const json& j, std::optional<T>& v, LoadContext& ctx) {
        v.reset();
        if (j.is_null()) return;
        FieldCodec<T>::read(j, v.emplace(), ctx);
    }
    static json write(const std::optional<T>& v) {
        return v ? FieldCodec<T>::write(*v) : json(nullptr);
    }
};

}  // namespace qb
