// Shapes: disc and quad triangles.
#include "platform/render/Shapes.h"

#include <cmath>

namespace qb {

// Appends flat shapes to a vertex list as separate triangles of three vertices each, after
// whatever the list already holds.
void Shapes::disc(std::vector<Vertex>& out, Vec2 c, float radius, Color color, int sides) {
    for (int i = 0; i < sides; ++i) {
        const float a0 = 2 * static_cast<float>(M_PI) * i / sides;
        const float a1 = 2 * static_cast<float>(M_PI) * (i + 1) / sides;
        out.push_back({c, color, {}});
        out.push_back({{c.x + std::cos(a0) * radius, c.y + std::sin(a0) * radius}, color, {}});
        out.push_back({{c.x + std::cos(a1) * radius, c.y + std::sin(a1) * radius}, color, {}});
    }
}

void Shapes::quad(std::vector<Vertex>& out, const std::array<Vec2, 4>& p,
                  const std::array<Vec2, 4>& uv, Color color) {
    // Both triangles share the diagonal from corner 0 to corner 2, so p and uv must run round the
    // quad in matching order.
    for (int i : {0, 1, 2, 0, 2, 3}) out.push_back({p[i], color, uv[i]});
}

}  // namespace qb
