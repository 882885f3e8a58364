/*
 * Recolours text from a span of channels and passes alpha straight through. SetColor reads the
 * current colour first and gives it to WithChannels with the new values.
 */
#pragma once

#include <span>

#include "platform/Text.h"
#include "util/ImageExtensions.h"

namespace Vantry::Generic {

class TextExt {
public:
    static void SetColor(Platform::Text& text, std::span<const float> rgba) {
        text.SetColor(ImageExtensions::WithChannels(text.GetColor(), rgba));
    }
    static void SetAlpha(Platform::Text& text, float alpha) { text.SetAlpha(alpha); }
    static float Alpha(const Platform::Text& text) { return text.Alpha(); }
};

}  // namespace Vantry::Generic
