/*
 * Builds, combines and inverts transforms in which (a, b) and (c, d) are where the x and y axes
 * end up and (tx, ty) is the shift.
 */
#include "platform/Affine2D.h"

#include <cmath>
#include <numbers>

namespace Vantry::Platform {

Affine2D Affine2D::FromTrs(Vector2 translation, float degrees, Vector2 scale) {
    // At 90 degrees with a scale of (2, 3), a and d come out close to 0, b is 2 and c is -3.
    const double rad = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const float cs = static_cast<float>(std::cos(rad));
    const float sn = static_cast<float>(std::sin(rad));
    Affine2D m;
    m.a = cs * scale.x;
    m.b = sn * scale.x;
    m.c = -sn * scale.y;
    m.d = cs * scale.y;
    m.tx = translation.x;
    m.ty = translation.y;
    return m;
}

// The product applies o first and this transform second, so a parent's matrix stands to the left
// of its child's.
Affine2D Affine2D::operator*(const Affine2D& o) const {
    Affine2D r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

bool Affine2D::Inverse(Affine2D& out) const {
    const float det = a * d - b * c;
    if (det == 0.0f || !std::isfinite(det)) {
        return false;
    }
    const float inv = 1.0f / det;
    Affine2D r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // The old shift goes through the inverted linear part and is negated, so r.a to r.d must be
    // set by now.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    out = r;
    return true;
}

}  // namespace Vantry::Platform
