#include "platform/sdl/SpriteTextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/Files.h"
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

SpriteTextureCache::SpriteTextureCache(SDL_Renderer* renderer) : m_renderer(renderer) {
    SDL_RendererInfo info;
    if (renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0) {
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            if (SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[i])) {
                m_format = info.texture_formats[i];
                break;
            }
        }
    }
}

SdlPtr<SDL_Texture> SpriteTextureCache::Decode(const Sprite& sprite, float scale) {
    ++m_decodes;
    if (sprite.IsVector()) {
        // The width alone keeps the aspect; the native size is the drawing's own.
        const float width = std::max(1.0f, std::ceil(sprite.NativeSize().x * scale));
        return MakeTexture(VectorPicture(sprite, static_cast<int>(width), 0));
    }
    return MakeTexture(SdlPtr<SDL_Surface>(IMG_Load(sprite.File().c_str())));
}

SdlPtr<SDL_Surface> SpriteTextureCache::VectorPicture(const Sprite& sprite, int width, int height) {
    const std::optional<std::string> bytes = ReadWholeFile(sprite.File());
    if (!bytes) {
        SDL_SetError("cannot read the file");
        return nullptr;
    }
    const PictureDiskCache::Key key = PictureDiskCache::KeyOf(*bytes, width, height, m_format);
    if (m_disk) {
        if (SdlPtr<SDL_Surface> kept = m_disk->Load(key)) {
            return kept;
        }
    }
    SdlPtr<SDL_Surface> surface;
    if (SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()))) {
        surface.reset(IMG_LoadSizedSVG_RW(rw, width, height));
        SDL_RWclose(rw);
    }
    ++m_rasterised;
    if (!surface) {
        return nullptr;
    }
    if (surface->format->format != m_format) {
        // Converted before it is kept, so that a picture read back needs nothing more.
        SdlPtr<SDL_Surface> converted(SDL_ConvertSurfaceFormat(surface.get(), m_format, 0));
        if (!converted) {
            return nullptr;
        }
        surface = std::move(converted);
    }
    if (height > 0 && (surface->w != width || surface->h != height)) {
        // The drawing keeps its aspect and rounds up; the last pixel, or a drawing shown in another aspect,
        // is stretched once here instead of at every draw.
        SdlPtr<SDL_Surface> sized(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, m_format));
        if (!sized || SDL_SoftStretchLinear(surface.get(), nullptr, sized.get(), nullptr) != 0) {
            return nullptr;
        }
        surface = std::move(sized);
    }
    if (m_disk) {
        m_disk->Store(key, *surface);
    }
    return surface;
}

SdlPtr<SDL_Texture> SpriteTextureCache::MakeTexture(SdlPtr<SDL_Surface> surface) {
    if (!surface) {
        return nullptr;
    }
    // In the target's own format a texture is copied as it is; in any other every pixel is converted on
    // every draw.
    if (surface->format->format != m_format) {
        SdlPtr<SDL_Surface> converted(SDL_ConvertSurfaceFormat(surface.get(), m_format, 0));
        if (converted) {
            surface = std::move(converted);
        }
    }
    SdlPtr<SDL_Texture> texture(SDL_CreateTextureFromSurface(m_renderer, surface.get()));
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return texture;
}

SdlPtr<SDL_Texture> SpriteTextureCache::Rasterise(const Sprite& sprite, int width, int height) {
    ++m_decodes;
    return MakeTexture(VectorPicture(sprite, width, height));
}

SpriteTextureCache::Entry& SpriteTextureCache::EntryFor(const Sprite& sprite) {
    Entry& e = m_entries[&sprite];
    if (e.file != sprite.File()) {
        // A new sprite, or another one at the address of a sprite that is gone.
        e = Entry{};
        e.file = sprite.File();
    }
    return e;
}

SDL_Texture* SpriteTextureCache::GetExact(const Sprite& sprite, int width, int height, long frame,
                                          bool mayStart) {
    if (!sprite.IsVector() || width < 1 || height < 1 || width > m_sideLimit || height > m_sideLimit) {
        return nullptr;
    }
    Entry& e = EntryFor(sprite);
    if (e.failed) {
        return nullptr;
    }
    if (e.texture && e.width == width && e.height == height) {
        return e.texture.get();
    }
    const Vector2 native = sprite.NativeSize();
    if (!e.texture && mayStart && native.x > 0 && native.y > 0) {
        // The first picture, made at the size drawn: it serves Get as well, as one rasterised for its scale.
        e.texture = Rasterise(sprite, width, height);
        ++e.decodes;
        if (e.texture) {
            e.width = width;
            e.height = height;
            e.scale = std::max(static_cast<float>(width) / native.x, static_cast<float>(height) / native.y);
            return e.texture.get();
        }
        // Get tries once more in its own way and gives up on the sprite, logging why.
    }
    ExactSlot* slot = nullptr;
    for (ExactSlot& s : e.exact) {
        if (s.width == width && s.height == height) {
            slot = &s;
            break;
        }
    }
    if (slot == nullptr) {
        // The slot used longest ago, unless that one is still in use: then the sprite is drawn at more sizes
        // than there are slots, and the sizes beyond stay stretched rather than rasterised in turn.
        slot = &e.exact[0];
        for (ExactSlot& s : e.exact) {
            if (s.lastFrame < slot->lastFrame) {
                slot = &s;
            }
        }
        if (slot->texture && slot->lastFrame >= frame - 1) {
            return nullptr;
        }
        *slot = ExactSlot{};
        slot->width = width;
        slot->height = height;
    }
    if (slot->lastFrame != frame) {
        slot->streak = slot->lastFrame == frame - 1 ? slot->streak + 1 : 1;
        slot->lastFrame = frame;
    }
    if (!slot->texture && slot->streak >= kSettleFrames) {
        slot->texture = Rasterise(sprite, width, height);
        ++e.decodes;
        if (!slot->texture) {
            // Not again at this size while it stays: the stretched picture serves.
            slot->streak = -(1 << 30);
        }
    }
    return slot->texture.get();
}

SDL_Texture* SpriteTextureCache::Get(const Sprite& sprite, float pixelScale) {
    Entry& e = EntryFor(sprite);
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
        e.turned.clear();
        e.texture = std::move(texture);
        e.scale = scale;
        SDL_QueryTexture(e.texture.get(), nullptr, nullptr, &e.width, &e.height);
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

SDL_Texture* SpriteTextureCache::FindTurned(const Sprite& sprite, SDL_Texture* source, const TurnedKey& key,
                                            long frame) {
    auto it = m_entries.find(&sprite);
    if (it == m_entries.end() || it->second.texture.get() != source) {
        return nullptr;
    }
    for (TurnedSlot& slot : it->second.turned) {
        if (slot.key == key) {
            slot.lastFrame = frame;
            return slot.texture.get();
        }
    }
    return nullptr;
}

bool SpriteTextureCache::CanKeepTurned(const Sprite& sprite, long frame) {
    auto it = m_entries.find(&sprite);
    if (it == m_entries.end() || !it->second.texture) {
        return false;
    }
    const std::vector<TurnedSlot>& turned = it->second.turned;
    return turned.size() < kTurnedSlots ||
           std::any_of(turned.begin(), turned.end(),
                       [&](const TurnedSlot& s) { return s.lastFrame < frame - 1; });
}

SDL_Texture* SpriteTextureCache::KeepTurned(const Sprite& sprite, SDL_Texture* source, const TurnedKey& key,
                                            SdlPtr<SDL_Texture> turned, long frame) {
    auto it = m_entries.find(&sprite);
    if (!turned || it == m_entries.end() || it->second.texture.get() != source ||
        !CanKeepTurned(sprite, frame)) {
        return nullptr;
    }
    std::vector<TurnedSlot>& slots = it->second.turned;
    ++m_turnedMade;
    if (slots.size() < kTurnedSlots) {
        slots.push_back({std::move(turned), key, frame});
        return slots.back().texture.get();
    }
    TurnedSlot* oldest = &slots.front();
    for (TurnedSlot& s : slots) {
        if (s.lastFrame < oldest->lastFrame) {
            oldest = &s;
        }
    }
    *oldest = TurnedSlot{std::move(turned), key, frame};
    return oldest->texture.get();
}

int SpriteTextureCache::DecodeCount(const Sprite* sprite) const {
    auto it = m_entries.find(sprite);
    return it == m_entries.end() ? 0 : it->second.decodes;
}

float SpriteTextureCache::RasterScale(const Sprite* sprite) const {
    auto it = m_entries.find(sprite);
    return it == m_entries.end() || !it->second.texture ? 0.0f : it->second.scale;
}

size_t SpriteTextureCache::TextureBytes() const {
    auto bytes = [](SDL_Texture* texture) -> size_t {
        int w = 0;
        int h = 0;
        if (texture == nullptr || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) {
            return 0;
        }
        return static_cast<size_t>(w) * static_cast<size_t>(h) * 4u;
    };
    size_t total = 0;
    for (const auto& [sprite, entry] : m_entries) {
        total += bytes(entry.texture.get());
        for (const ExactSlot& slot : entry.exact) {
            total += bytes(slot.texture.get());
        }
        for (const TurnedSlot& slot : entry.turned) {
            total += bytes(slot.texture.get());
        }
    }
    return total;
}

}  // namespace Vantry::Platform
