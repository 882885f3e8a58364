#include "platform/sdl/SpriteTextureCache.h"

#include <algorithm>
#include <cmath>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Sprite.h"
#include "platform/sdl/ImageLibrary.h"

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
        m_software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            if (SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[i])) {
                m_format = info.texture_formats[i];
                break;
            }
        }
    }
}

SpriteTextureCache::Made SpriteTextureCache::Decode(const Sprite& sprite, float scale) {
    ++m_decodes;
    if (sprite.IsVector()) {
        // The width alone keeps the aspect; the native size is the drawing's own.
        const float width = std::max(1.0f, std::ceil(sprite.NativeSize().x * scale));
        return VectorPicture(sprite, static_cast<int>(width), 0);
    }
    const ImageLibrary* image = ImageLibrary::Get();
    return MakeTexture(SdlPtr<SDL_Surface>(image != nullptr ? image->Load(sprite.File().c_str()) : nullptr));
}

SpriteTextureCache::Made SpriteTextureCache::VectorPicture(const Sprite& sprite, int width, int height) {
    const std::optional<std::string> bytes = ReadWholeFile(sprite.File());
    if (!bytes) {
        SDL_SetError("cannot read the file");
        return {};
    }
    const PictureDiskCache::Key key = PictureDiskCache::KeyOf(*bytes, width, height, m_format);
    if (m_disk) {
        Made kept;
        if (m_software) {
            kept.texture = m_disk->LoadTexture(key, m_renderer, &kept.opaque);
            if (kept.texture) {
                SDL_SetTextureBlendMode(kept.texture.get(), SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(kept.texture.get(), SDL_ScaleModeLinear);
                return kept;
            }
        } else if (SdlPtr<SDL_Surface> surface = m_disk->Load(key, &kept.opaque)) {
            return MakeTexture(std::move(surface), &kept.opaque);
        }
    }
    // Only a picture not in the disk cache opens SDL2_image.
    const ImageLibrary* image = ImageLibrary::Get();
    SdlPtr<SDL_Surface> surface;
    SDL_RWops* rw =
        image != nullptr ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
    if (rw != nullptr) {
        surface.reset(image->LoadSizedSVG_RW(rw, width, height));
        SDL_RWclose(rw);
    }
    ++m_rasterised;
    if (!surface) {
        return {};
    }
    if (surface->format->format != m_format) {
        // Converted before it is kept, so that a picture read back needs nothing more.
        SdlPtr<SDL_Surface> converted(SDL_ConvertSurfaceFormat(surface.get(), m_format, 0));
        if (!converted) {
            return {};
        }
        surface = std::move(converted);
    }
    if (height > 0 && (surface->w != width || surface->h != height)) {
        // The drawing keeps its aspect and rounds up; the last pixel, or a drawing shown in another aspect,
        // is stretched once here instead of at every draw.
        SdlPtr<SDL_Surface> sized(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, m_format));
        if (!sized || SDL_SoftStretchLinear(surface.get(), nullptr, sized.get(), nullptr) != 0) {
            return {};
        }
        surface = std::move(sized);
    }
    const OpaqueRows opaque = FindOpaqueRows(*surface);
    if (m_disk) {
        m_disk->Store(key, *surface, opaque);
    }
    return MakeTexture(std::move(surface), &opaque);
}

SpriteTextureCache::Made SpriteTextureCache::MakeTexture(SdlPtr<SDL_Surface> surface,
                                                         const OpaqueRows* opaque) {
    if (!surface) {
        return {};
    }
    // In the target's own format a texture is copied as it is; in any other every pixel is converted on
    // every draw.
    if (surface->format->format != m_format) {
        SdlPtr<SDL_Surface> converted(SDL_ConvertSurfaceFormat(surface.get(), m_format, 0));
        if (converted) {
            surface = std::move(converted);
        }
    }
    Made made;
    made.texture.reset(SDL_CreateTextureFromSurface(m_renderer, surface.get()));
    if (made.texture) {
        SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(made.texture.get(), SDL_ScaleModeLinear);
        Uint32 format = 0;
        SDL_QueryTexture(made.texture.get(), &format, nullptr, nullptr, nullptr);
        // A texture in another format than the picture's may have lost or gained alpha: judged as it is.
        if (format != surface->format->format) {
            made.opaque = OpaqueRows{};
        } else {
            made.opaque = opaque != nullptr ? *opaque : FindOpaqueRows(*surface);
        }
    }
    return made;
}

SpriteTextureCache::Made SpriteTextureCache::Rasterise(const Sprite& sprite, int width, int height) {
    ++m_decodes;
    return VectorPicture(sprite, width, height);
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
                                          bool mayStart, OpaqueRows* opaque) {
    if (!sprite.IsVector() || width < 1 || height < 1 || width > m_sideLimit || height > m_sideLimit) {
        return nullptr;
    }
    Entry& e = EntryFor(sprite);
    if (e.failed) {
        return nullptr;
    }
    if (e.texture && e.width == width && e.height == height) {
        if (opaque != nullptr) {
            *opaque = e.opaque;
        }
        return e.texture.get();
    }
    const Vector2 native = sprite.NativeSize();
    if (!e.texture && mayStart && native.x > 0 && native.y > 0) {
        // The first picture, made at the size drawn: it serves Get as well, as one rasterised for its scale.
        Made made = Rasterise(sprite, width, height);
        e.texture = std::move(made.texture);
        e.opaque = made.opaque;
        ++e.decodes;
        if (e.texture) {
            e.width = width;
            e.height = height;
            e.scale = std::max(static_cast<float>(width) / native.x, static_cast<float>(height) / native.y);
            if (opaque != nullptr) {
                *opaque = e.opaque;
            }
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
        Made made = Rasterise(sprite, width, height);
        slot->texture = std::move(made.texture);
        slot->opaque = made.opaque;
        ++e.decodes;
        if (!slot->texture) {
            // Not again at this size while it stays: the stretched picture serves.
            slot->streak = -(1 << 30);
        }
    }
    if (opaque != nullptr) {
        *opaque = slot->opaque;
    }
    return slot->texture.get();
}

SDL_Texture* SpriteTextureCache::Get(const Sprite& sprite, float pixelScale, OpaqueRows* opaque) {
    Entry& e = EntryFor(sprite);
    if (e.failed) {
        return nullptr;
    }
    const float scale = sprite.IsVector() ? UsableScale(sprite, pixelScale, m_sideLimit) : 1.0f;
    if (!e.texture || (sprite.IsVector() && scale > e.scale * kRegrowFactor)) {
        Regrow(e, sprite, scale);
    }
    if (opaque != nullptr) {
        *opaque = e.opaque;
    }
    return e.texture.get();
}

void SpriteTextureCache::Regrow(Entry& e, const Sprite& sprite, float scale) {
    Made made = Decode(sprite, scale);
    ++e.decodes;
    if (made.texture) {
        e.turned.clear();
        e.texture = std::move(made.texture);
        e.opaque = made.opaque;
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
