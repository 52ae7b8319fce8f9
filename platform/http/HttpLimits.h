// HttpLimits: the timeouts and response-size caps every request runs under.
#pragma once

#include <cstddef>

namespace qb {

// A server that never answers must end in an error, so every request has both timeouts; the
// defaults are those of the build settings.
struct HttpLimits {
    double connectTimeoutSeconds = 10;
    double totalTimeoutSeconds = 30;
    std::size_t maxTextBytes = std::size_t{1} << 20;   // 1 MiB
    std::size_t maxImageBytes = std::size_t{8} << 20;  // 8 MiB
};

}  // namespace qb
