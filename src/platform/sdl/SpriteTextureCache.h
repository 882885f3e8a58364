#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/OpaqueRows.h"
#include "platform/sdl/PictureDiskCache.h"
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

    explicit SpriteTextureCache(SDL_Renderer* renderer);
    SpriteTextureCache(const SpriteTextureCache&) = delete;
    SpriteTextureCache& operator=(const SpriteTextureCache&) = delete;

    // The texture to draw the sprite with, `pixelScale` screen pixels per unit of its native size (used
    // by vector sprites only), and its opaque rows when asked. None when the file cannot be decoded; that
    // is logged once.
    SDL_Texture* Get(const Sprite& sprite, float pixelScale, OpaqueRows* opaque = nullptr);

    // A vector sprite drawn at one size for this many frames in a row is rasterised at exactly that size.
    static constexpr int kSettleFrames = 8;
    // Sizes of one sprite kept rasterised exactly at once.
    static constexpr int kExactSlots = 4;

    // The vector sprite rasterised at exactly `width` x `height` pixels, for drawing one to one: copying
    // needs no stretch through an intermediate surface then. None until it has been asked for at that size
    // in kSettleFrames frames in a row (a size that changes every frame keeps the stretched picture of
    // Get), and for bitmaps or sizes beyond the side limit. With `mayStart`, a sprite that has no picture
    // yet gets its first picture at exactly this size at once, instead of one for Get now and another at
    // this size later; that picture serves Get too.
    SDL_Texture* GetExact(const Sprite& sprite, int width, int height, long frame, bool mayStart = false,
                          OpaqueRows* opaque = nullptr);

    // A sprite's picture turned (and mirrored) for drawing upright: software renderers would otherwise
    // build a turned surface at every draw. Copies are kept per sprite by size and angle step.
    struct TurnedKey {
        // The size drawn, in 256ths of a pixel.
        int width = 0;
        int height = 0;
        int angleStep = 0;
        bool mirrored = false;
        bool operator==(const TurnedKey&) const = default;
    };
    // Turned copies kept per sprite; the one used longest ago makes room.
    static constexpr int kTurnedSlots = 32;
    // The copy of `source` (the sprite's picture from Get) kept for the key; none when there is none yet.
    SDL_Texture* FindTurned(const Sprite& sprite, SDL_Texture* source, const TurnedKey& key, long frame);
    // Keeps a copy made of `source` for the key and gives it back; none (and nothing kept) when every slot
    // was used in this frame or the last, so that a sprite turned many ways at once is drawn as before.
    SDL_Texture* KeepTurned(const Sprite& sprite, SDL_Texture* source, const TurnedKey& key,
                            SdlPtr<SDL_Texture> turned, long frame);
    // Whether a copy could be kept now (a free slot, or one not used in this frame or the last).
    bool CanKeepTurned(const Sprite& sprite, long frame);
    // Turned copies made, of all sprites.
    int TurnedCount() const { return m_turnedMade; }

    // Keeps rasterised pictures on disk for later runs and takes them from there; none keeps nothing.
    void SetDiskCache(std::unique_ptr<PictureDiskCache> cache) { m_disk = std::move(cache); }
    PictureDiskCache* DiskCache() const { return m_disk.get(); }

    // Pictures made (decoded, rasterised or read back from the disk cache), of all sprites or of one.
    int DecodeCount() const { return m_decodes; }
    // Vector files actually rasterised, of all sprites.
    int RasteriseCount() const { return m_rasterised; }
    int DecodeCount(const Sprite* sprite) const;
    // The scale a vector sprite was last rasterised at; 0 when it never was.
    float RasterScale(const Sprite* sprite) const;
    size_t Size() const { return m_entries.size(); }
    // Pixel bytes of every texture held (four a pixel).
    size_t TextureBytes() const;
    // Longest side a vector sprite is rasterised at (at most kMaxSide); more would cost memory and time for
    // detail the screen cannot show.
    void SetSideLimit(int pixels) { m_sideLimit = pixels < 1 ? 1 : pixels > kMaxSide ? kMaxSide : pixels; }
    int SideLimit() const { return m_sideLimit; }

private:
    // A picture made for a sprite, with the rows of it that are opaque.
    struct Made {
        SdlPtr<SDL_Texture> texture;
        OpaqueRows opaque;
    };
    struct ExactSlot {
        SdlPtr<SDL_Texture> texture;
        OpaqueRows opaque;
        int width = 0;
        int height = 0;
        long lastFrame = -2;
        int streak = 0;
    };
    struct TurnedSlot {
        SdlPtr<SDL_Texture> texture;
        TurnedKey key;
        long lastFrame = 0;
    };
    struct Entry {
        SdlPtr<SDL_Texture> texture;
        OpaqueRows opaque;
        ExactSlot exact[kExactSlots];
        // Made from `texture`; cleared whenever it changes.
        std::vector<TurnedSlot> turned;
        std::string file;
        int width = 0;
        int height = 0;
        float scale = 0.0f;
        int decodes = 0;
        bool failed = false;
    };
    Made Decode(const Sprite& sprite, float scale);
    Made Rasterise(const Sprite& sprite, int width, int height);
    // The vector file at `width` x `height` (a height of 0 keeps its aspect) in the target's format, from
    // the disk cache when it holds it.
    Made VectorPicture(const Sprite& sprite, int width, int height);
    // A texture of the picture in the target's format; its opaque rows are worked out here unless given.
    Made MakeTexture(SdlPtr<SDL_Surface> surface, const OpaqueRows* opaque = nullptr);
    Entry& EntryFor(const Sprite& sprite);
    // Makes the entry's picture (again) at `scale`; keeps the one it has when that fails.
    void Regrow(Entry& e, const Sprite& sprite, float scale);

    SDL_Renderer* m_renderer;
    // The renderer's first format with alpha: textures in it are copied without converting every pixel.
    Uint32 m_format = SDL_PIXELFORMAT_ARGB8888;
    // A software renderer's textures are plain memory that pictures kept on disk are read straight into.
    bool m_software = false;
    std::unordered_map<const Sprite*, Entry> m_entries;
    std::unique_ptr<PictureDiskCache> m_disk;
    int m_decodes = 0;
    int m_rasterised = 0;
    int m_turnedMade = 0;
    int m_sideLimit = kMaxSide;
};

}  // namespace Vantry::Platform
