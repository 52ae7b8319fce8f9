// StandInObject: what the stand-in SDKs' ad objects share: a lifetime their events check, and
// handlers raised from a copy, since a handler may destroy the object that raised it.
#pragma once

#include <memory>

namespace qb::standin {

struct Lifetime {
    std::shared_ptr<const void> alive = std::make_shared<int>(0);
};

template <class Fn, class... Args>
void raise(const Fn& handler, const Args&... args) {
    const Fn copy = handler;
    if (copy) copy(args...);
}

}  // namespace qb::standin
