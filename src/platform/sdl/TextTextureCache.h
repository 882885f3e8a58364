#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/sdl/PictureDiskCache.h"
#include "platform/sdl/SdlPtr.h"

namespace Vantry::Platform {

struct TtfLibrary;

// Rendered lines of text for one SDL renderer. Text is rendered in the colour it is first drawn in, which
// copies fastest; once its colour changes it is rendered white and tinted when drawn, so that a colour that
// keeps changing costs one rendering more, not one every frame. A texture unused for a while is dropped.
// With a disk cache, each rendering is kept there for later runs, found by the font's bytes, the text, its
// size, wrap width, alignment, colour and pixel format; SDL2_ttf is opened only when one is not there.
class TextTextureCache {
public:
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // A texture not drawn for this many frames is dropped.
    static constexpr long kKeepFrames = 600;
    // Largest font size rendered, in pixels; bigger text is drawn scaled up.
    static constexpr int kMaxPixelSize = 512;
    // Longest text drawn, in bytes: wrapping costs more than the length grows, and a text of a few hundred
    // thousand characters would hold up the frame for minutes. Longer text is cut (at a character).
    static constexpr size_t kMaxDrawnBytes = 4096;

    enum class LineAlign {
        Left = TTF_WRAPPED_ALIGN_LEFT,
        Center = TTF_WRAPPED_ALIGN_CENTER,
        Right = TTF_WRAPPED_ALIGN_RIGHT
    };

    struct Rendered {
        SdlPtr<SDL_Texture> texture;
        int width = 0;
        int height = 0;
        long lastUsed = 0;
        // Rendered white, to be tinted when drawn; otherwise rendered in `color`.
        bool tinted = false;
        SDL_Color color{255, 255, 255, 255};
    };

    explicit TextTextureCache(SDL_Renderer* renderer, std::string regularFont = kRegularFont,
                              std::string boldFont = kBoldFont);
    ~TextTextureCache();
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    // The text rendered at `pixelSize`, wrapped at `wrapWidth` pixels (0: only at line breaks), marked used
    // in `frame`, either in `color` (its alpha ignored) or white to be tinted. None when there is nothing to
    // draw or it cannot be rendered.
    const Rendered* Get(std::string_view text, int pixelSize, bool bold, int wrapWidth, LineAlign align,
                        long frame, SDL_Color color = {255, 255, 255, 255});
    // Drops the textures not used for kKeepFrames frames before `frame`.
    void EvictUnused(long frame);

    // Keeps renderings on disk for later runs and takes them from there; none keeps nothing.
    void SetDiskCache(std::unique_ptr<PictureDiskCache> cache) { m_disk = std::move(cache); }
    PictureDiskCache* DiskCache() const { return m_disk.get(); }

    size_t Size() const { return m_entries.size(); }
    // How many times text was rendered, read back from the disk cache included.
    int RenderCount() const { return m_renders; }
    // How many of those were laid out by SDL2_ttf.
    int LayoutCount() const { return m_layouts; }
    // The part of `text` that is drawn.
    static std::string_view Drawn(std::string_view text);

private:
    struct Key {
        std::string text;
        int size;
        bool bold;
        int wrap;
        LineAlign align;
    };
    struct KeyView {
        std::string_view text;
        int size;
        bool bold;
        int wrap;
        LineAlign align;
    };
    // Compares keys and views alike, so that a lookup copies no string.
    struct Less {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return Tie(a) < Tie(b);
        }
        template <class K>
        static auto Tie(const K& k) {
            return std::tuple<std::string_view, int, bool, int, int>(k.text, k.size, k.bold, k.wrap,
                                                                     static_cast<int>(k.align));
        }
    };
    struct FontCloser {
        const TtfLibrary* ttf;
        void operator()(TTF_Font* f) const;
    };
    // Opens SDL2_ttf the first time; false (said once) when it cannot.
    bool Ready();
    TTF_Font* Font(bool bold);
    // The rendering as SDL2_ttf lays it out; none when it cannot.
    SdlPtr<SDL_Surface> Layout(const KeyView& key, SDL_Color color);
    // A digest of the font file's bytes, read once; false when the file cannot be read.
    bool FontDigest(bool bold, uint64_t& digest);
    void Render(const KeyView& key, SDL_Color color, Rendered& out);

    SDL_Renderer* m_renderer;
    std::string m_fontFiles[2];
    std::unique_ptr<TTF_Font, FontCloser> m_fonts[2];
    bool m_fontFailed[2] = {false, false};
    uint64_t m_fontDigests[2] = {0, 0};
    bool m_fontDigested[2] = {false, false};
    bool m_fontUnreadable[2] = {false, false};
    const TtfLibrary* m_ttf = nullptr;
    bool m_ttfTried = false;
    std::unique_ptr<PictureDiskCache> m_disk;
    int m_layouts = 0;
    std::map<Key, Rendered, Less> m_entries;
    long m_lastEviction = 0;
    int m_renders = 0;
    bool m_toldCut = false;
};

}  // namespace Vantry::Platform
