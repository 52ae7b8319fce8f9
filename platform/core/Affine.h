// Affine: the 2D placement of a transform (rotation about z, scale, translation) plus depth.
#pragma once

#include <cmath>

#include "platform/base/Math.h"

namespace qb {

struct Affine {
    // x' = a*x + c*y + tx ; y' = b*x + d*y + ty ; z' = z * zScale + tz
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0, zScale = 1;

    static Affine trs(Vec3 t, float degrees, Vec3 s) {
        const float r = degrees * static_cast<float>(M_PI) / 180.0f;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y, t.z, s.z};
    }
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b,  b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d,  a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty,
                o.tz * zScale + tz, zScale * o.zScale};
    }
    Vec3 apply(Vec3 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z * zScale + tz};
    }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float determinant() const { return a * d - b * c; }
    Affine inverse() const {
        const float det = determinant();
        const float inv = det != 0 ? 1.0f / det : 0.0f;
        const float zs = zScale != 0 ? 1.0f / zScale : 0.0f;
        Affine r{d * inv, -b * inv, -c * inv, a * inv, 0, 0, -tz * zs, zs};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    // Rotation (degrees) and scale of this placement, assuming it has no skew.
    float rotationDegrees() const { return std::atan2(b, a) * 180.0f / static_cast<float>(M_PI); }
    Vec3 scale() const {
        const float sx = std::sqrt(a * a + b * b);
        const float sy = determinant() / (sx != 0 ? sx : 1);
        return {sx, sy, zScale};
    }
};

}  // namespace qb
