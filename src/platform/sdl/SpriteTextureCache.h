#pragma once

#include <SDL.h>

#include <string>
#include <unordered_map>

#include "platform/sdl/SdlPtr.h"

namespace Vantry::Platform {

class Sprite;

// The textures of sprites for one SDL renderer, kept as long as the renderer. A bitmap is decoded once; a
// vector sprite is rasterised once at the scale it is first drawn at and again only when it is later drawn
// notably larger.
class SpriteTextureCache {
public:
    // A vector sprite asked for more than this many times its rasterised scale is rasterised again.
    static constexpr float kRegrowFactor = 1.25f;
    // Longest side of a rasterised vector sprite, in pixels, whatever the screen.
    static constexpr int kMaxSide = 4096;

    explicit SpriteTextureCache(SDL_Renderer* renderer) : m_renderer(renderer) {}
    SpriteTextureCache(const SpriteTextureCache&) = delete;
    SpriteTextureCache& operator=(const SpriteTextureCache&) = delete;

    // The texture to draw the sprite with, `pixelScale` screen pixels per unit of its native size (used
    // by vector sprites only). None when the file cannot be decoded; that is logged once.
    SDL_Texture* Get(const Sprite& sprite, float pixelScale);

    // Decodes and rasterisations done, of all sprites or of one.
    int DecodeCount() const { return m_decodes; }
    int DecodeCount(const Sprite* sprite) const;
    // The scale a vector sprite was last rasterised at; 0 when it never was.
    float RasterScale(const Sprite* sprite) const;
    size_t Size() const { return m_entries.size(); }
    // Longest side a vector sprite is rasterised at (at most kMaxSide); more would cost memory and time for
    // detail the screen cannot show.
    void SetSideLimit(int pixels) { m_sideLimit = pixels < 1 ? 1 : pixels > kMaxSide ? kMaxSide : pixels; }
    int SideLimit() const { return m_sideLimit; }

private:
    struct Entry {
        SdlPtr<SDL_Texture> texture;
        std::string file;
        float scale = 0.0f;
        int decodes = 0;
        bool failed = false;
    };
    SdlPtr<SDL_Texture> Decode(const Sprite& sprite, float scale);

    SDL_Renderer* m_renderer;
    std::unordered_map<const Sprite*, Entry> m_entries;
    int m_decodes = 0;
    int m_sideLimit = kMaxSide;
};

}  // namespace Vantry::Platform
