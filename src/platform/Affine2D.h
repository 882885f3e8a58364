#pragma once

#include "platform/Vector2.h"

namespace Vantry::Platform {

// 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Identity() { return {}; }
    // Translate, then rotate (degrees, counter-clockwise), then scale: the local-to-parent matrix of a node.
    static Affine2D FromTrs(Vector2 translation, float degrees, Vector2 scale);

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const;
    // False when the matrix cannot be inverted (a zero scale); out is then untouched.
    bool Inverse(Affine2D& out) const;
};

}  // namespace Vantry::Platform
