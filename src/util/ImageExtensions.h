#pragma once

#include <span>
#include <string>

#include "platform/Color.h"
#include "platform/Vector2.h"
#include "util/ImageData.h"

namespace Vantry::Platform {
class Image;
class Node;
class Sprite;
}  // namespace Vantry::Platform

namespace Vantry::Generic {

class ImageExtensions {
public:
    using Image = Platform::Image;

    // Empty when the image has no sprite.
    static std::string SpriteName(const Image& img);
    static Generic::ImageData ImageData(const Image& img);
    // Sprite, then rotation, size and anchored position, in that order.
    static void SetImageData(Image& img, const Platform::Sprite* sprite, const Generic::ImageData& imgData);
    static void SetMaxSize(Image& img, float maxSize);
    // Replaces the first channels given, in the order r, g, b, a.
    static void SetColor(Image& img, std::span<const float> rgba);
    static void SetColor(Image& img, Platform::Color color);
    static float Alpha(const Image& img);
    static void SetAlpha(Image& img, float alpha);
    static void SetPos(Image& img, Platform::Vector2 pos);
    // Keeps the world position.
    static void SetParent(Image& img, Platform::Node* parent);

    // Shared by the text helpers.
    static Platform::Color WithChannels(Platform::Color color, std::span<const float> rgba);
};

}  // namespace Vantry::Generic
