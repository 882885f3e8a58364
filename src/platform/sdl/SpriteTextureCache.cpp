#include "platform/sdl/SpriteTextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Sprite.h"

namespace Vantry::Platform {

namespace {

// The scale actually used for a vector sprite: finite, positive and within the side limit.
float UsableScale(const Sprite& sprite, float scale, int sideLimit) {
    const Vector2 native = sprite.NativeSize();
    if (!std::isfinite(scale) || scale <= 0.0f) {
        scale = 1.0f;
    }
    const float longest = std::max(native.x, native.y);
    if (longest > 0.0f) {
        scale = std::min(scale, static_cast<float>(sideLimit) / longest);
    }
    return scale;
}

}  // namespace

SdlPtr<SDL_Texture> SpriteTextureCache::Decode(const Sprite& sprite, float scale) {
    SdlPtr<SDL_Surface> surface;
    if (sprite.IsVector()) {
        SDL_RWops* rw = SDL_RWFromFile(sprite.File().c_str(), "rb");
        if (rw != nullptr) {
            // The width alone keeps the aspect; the native size is the drawing's own.
            const float width = std::max(1.0f, std::ceil(sprite.NativeSize().x * scale));
            surface.reset(IMG_LoadSizedSVG_RW(rw, static_cast<int>(width), 0));
            SDL_RWclose(rw);
        }
    } else {
        surface.reset(IMG_Load(sprite.File().c_str()));
    }
    ++m_decodes;
    if (!surface) {
        return nullptr;
    }
    SdlPtr<SDL_Texture> texture(SDL_CreateTextureFromSurface(m_renderer, surface.get()));
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return texture;
}

SDL_Texture* SpriteTextureCache::Get(const Sprite& sprite, float pixelScale) {
    Entry& e = m_entries[&sprite];
    if (e.file != sprite.File()) {
        // A new sprite, or another one at the address of a sprite that is gone.
        e = Entry{};
        e.file = sprite.File();
    }
    if (e.failed) {
        return nullptr;
    }
    const float scale = sprite.IsVector() ? UsableScale(sprite, pixelScale, m_sideLimit) : 1.0f;
    if (e.texture && !(sprite.IsVector() && scale > e.scale * kRegrowFactor)) {
        return e.texture.get();
    }
    SdlPtr<SDL_Texture> texture = Decode(sprite, scale);
    ++e.decodes;
    if (texture) {
        e.texture = std::move(texture);
        e.scale = scale;
    } else if (!e.texture) {
        // Without a picture to fall back on, stop trying: a broken file would be read every frame.
        e.failed = true;
        Log::Warning("cannot draw sprite " + sprite.Path() + " (" + sprite.File() + "): " + SDL_GetError());
    } else {
        // Keep the smaller picture and do not ask again at this size.
        e.scale = scale;
    }
    return e.texture.get();
}

int SpriteTextureCache::DecodeCount(const Sprite* sprite) const {
    auto it = m_entries.find(sprite);
    return it == m_entries.end() ? 0 : it->second.decodes;
}

float SpriteTextureCache::RasterScale(const Sprite* sprite) const {
    auto it = m_entries.find(sprite);
    return it == m_entries.end() || !it->second.texture ? 0.0f : it->second.scale;
}

}  // namespace Vantry::Platform
