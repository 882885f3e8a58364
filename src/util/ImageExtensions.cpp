/*
 * Reads and writes an image's look and placement by combining the image's own calls with the
 * rectangle helpers on its node. A placement captured here can be applied again later, to this
 * image or another, with the sprite supplied separately by the caller.
 */
#include "util/ImageExtensions.h"

#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "util/RectTransformExtensions.h"

namespace Vantry::Generic {

using RT = RectTransformExtensions;

std::string ImageExtensions::SpriteName(const Image& img) {
    return img.GetSprite() == nullptr ? std::string() : img.GetSprite()->Name();
}

Generic::ImageData ImageExtensions::ImageData(const Image& img) {
    const auto& rt = img.GetNode().Rect();
    // The snapshot is rounded: size to two decimals, rotation to a whole degree from 0 to 359. The
    // position is kept as it is.
    return Generic::ImageData(SpriteName(img), RT::Pos(rt), RT::Size(rt, true), RT::Rotation(rt));
}

// The sprite comes from the argument; the name inside imgData is not looked up or compared.
void ImageExtensions::SetImageData(Image& img, const Platform::Sprite* sprite,
                                   const Generic::ImageData& imgData) {
    auto& rt = img.GetNode().Rect();
    img.SetSprite(sprite);
    RT::SetRotation(rt, imgData.m_rotation);
    RT::SetSize(rt, imgData.m_size);
    RT::SetPos(rt, imgData.m_pos);
}

void ImageExtensions::SetMaxSize(Image& img, float maxSize) {
    // The native size must be restored first, because the cap below can only shrink. A sprite
    // smaller than maxSize therefore ends at its native size.
    img.SetNativeSize();
    RT::SetMaxSize(img.GetNode().Rect(), maxSize);
}

// The colour is a copy, so channels beyond the end of rgba keep the values passed in: one value
// replaces red alone.
Platform::Color ImageExtensions::WithChannels(Platform::Color color, std::span<const float> rgba) {
    float* channels[4] = {&color.r, &color.g, &color.b, &color.a};
    for (size_t i = 0; i < 4 && i < rgba.size(); ++i) {
        *channels[i] = rgba[i];
    }
    return color;
}

void ImageExtensions::SetColor(Image& img, std::span<const float> rgba) {
    img.SetColor(WithChannels(img.GetColor(), rgba));
}
void ImageExtensions::SetColor(Image& img, Platform::Color color) {
    img.SetColor(color);
}
float ImageExtensions::Alpha(const Image& img) {
    return img.Alpha();
}
void ImageExtensions::SetAlpha(Image& img, float alpha) {
    img.SetAlpha(alpha);
}
void ImageExtensions::SetPos(Image& img, Platform::Vector2 pos) {
    RT::SetPos(img.GetNode().Rect(), pos);
}
void ImageExtensions::SetParent(Image& img, Platform::Node* parent) {
    img.GetNode().SetParent(parent, true);
}

}  // namespace Vantry::Generic
