// Shapes: triangle-list builders for the flat shapes renderers draw (discs, quads, pie slices).
#pragma once

#include <vector>

#include "platform/device/RenderDevice.h"

namespace qb {

class Shapes {
  public:
    static void disc(std::vector<Vertex>& out, Vec2 centre, float radius, Color color,
                     int sides = 12);
    // Two triangles for the quad a-b-c-d (in order around it), with texture coordinates.
    static void quad(std::vector<Vertex>& out, const std::array<Vec2, 4>& corners,
                     const std::array<Vec2, 4>& uvs, Color color);
};

}  // namespace qb
