#pragma once

#include <span>

#include "platform/Color.h"
#include "platform/Vector2.h"

namespace Vantry::Generic {

// Float arrays from scene data to engine values. Missing values keep the type's defaults instead of being
// read past the end.
class FloatExt {
public:
    static Platform::Vector2 ToVector2(std::span<const float> values) {
        Platform::Vector2 v;
        if (values.size() > 0) {
            v.x = values[0];
        }
        if (values.size() > 1) {
            v.y = values[1];
        }
        return v;
    }
    static Platform::Color ToColor(std::span<const float> values) {
        Platform::Color c;
        float* channels[4] = {&c.r, &c.g, &c.b, &c.a};
        for (size_t i = 0; i < 4 && i < values.size(); ++i) {
            *channels[i] = values[i];
        }
        return c;
    }
};

}  // namespace Vantry::Generic
