// FieldCodec: shared readers for vectors and colours.
#include "platform/core/FieldCodec.h"

#include <cmath>
#include <limits>

namespace qb {

// Writes only as many floats as the list holds, so out needs room for maxCount and the rest keeps
// its old values. The checks rely on ctx.fail() not returning.
void readFloats(const json& j, float* out, size_t minCount, size_t maxCount, LoadContext& ctx) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount)
        ctx.fail("expected a list of " + std::to_string(minCount) +
                 (maxCount > minCount ? " to " + std::to_string(maxCount) : "") + " numbers");
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) ctx.fail("expected numbers");
        const double d = j[i].get<double>();  // checked before a float could overflow
        if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max())
            ctx.fail("expected finite numbers");
        out[i] = static_cast<float>(d);
    }
}

Color parseColor(const json& j, LoadContext& ctx) {
    Color c;
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        // Turns two hex digits into 0 to 1: "#ff8000" gives 1, 128/255 (about 0.502) and 0. It is
        // called only after the digits and length are checked, since stoi would throw or stop
        // early on other text.
        auto hex = [&](size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0f; };
        const bool digits = s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (s.size() < 1 || s[0] != '#' || (s.size() != 7 && s.size() != 9) || !digits)
            ctx.fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
        c = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
        return c;
    }
    // With three numbers, alpha stays as a default Color has it.
    readFloats(j, &c.r, 3, 4, ctx);
    return c;
}

}  // namespace qb
