// Pixels: reading colours out of 0xAARRGGBB frame pixels in assertions.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <sstream>
#include <string>

namespace qb::pixels {

inline int red(uint32_t p) {
    return int(p >> 16 & 0xFF);
}
inline int green(uint32_t p) {
    return int(p >> 8 & 0xFF);
}
inline int blue(uint32_t p) {
    return int(p & 0xFF);
}

// Each channel within the tolerance of 0xRRGGBB.
inline bool near(uint32_t pixel, uint32_t rgb, int tolerance = 2) {
    return std::abs(red(pixel) - red(rgb)) <= tolerance &&
           std::abs(green(pixel) - green(rgb)) <= tolerance &&
           std::abs(blue(pixel) - blue(rgb)) <= tolerance;
}

inline std::string hex(uint32_t pixel) {
    std::ostringstream out;
    out << std::hex << std::setw(6) << std::setfill('0') << (pixel & 0xFFFFFF);
    return out.str();
}

}  // namespace qb::pixels
