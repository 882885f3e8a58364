/*
 * Turns strings into SDL textures and keeps them for reuse across frames. Get looks up an entry by
 * text, size, weight, wrap width and alignment; on a miss Render takes the pixels from the disk
 * cache, if one is set and the font file can be digested, or else has Layout draw them with
 * SDL2_ttf, and uploads the result. Colour is not part of the lookup, so an entry wanted in a
 * second colour is redrawn in white once. The library, the two fonts and their digests are
 * obtained on first need, and a failure there is remembered. EvictUnused drops entries by the
 * frame number that Get stamps on them.
 */
#include "platform/sdl/TextTextureCache.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/sdl/PictureDiskCache.h"
#include "platform/sdl/TtfLibrary.h"

namespace Vantry::Platform {

namespace {
// The size fonts are opened at; each rendering sets its own.
constexpr int kOpenSize = 32;
// Eviction looks at the whole cache only this often.
constexpr long kEvictionInterval = 60;
// What SDL2_ttf renders blended text in, and so what is kept on disk.
constexpr Uint32 kTextFormat = SDL_PIXELFORMAT_ARGB8888;

// Spreads each input bit over the whole word. Each step can be undone (a shift folded in by xor, a
// product with an odd constant), so two different inputs never give the same result.
uint64_t Mix(uint64_t h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 33);
}

// A digest of a file's bytes; none when it cannot be read. A font is hundreds of kilobytes, read once a
// run at every start: four running sums of 8-byte words, a chunk at a time, cost little next to that.
std::optional<uint64_t> DigestOfFile(const std::string& path) {
    const int fd = OpenRegularFile(path);
    if (fd < 0) {
        return std::nullopt;
    }
    constexpr size_t kChunk = 64 * 1024;
    std::vector<unsigned char> chunk(kChunk);
    // Different starting values keep the sums apart even where the file repeats the same word in
    // each of them.
    uint64_t lanes[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 1};
    uint64_t total = 0;
    bool failed = false;
    for (;;) {
        // A chunk filled whole, but at the end of the file, so that words always start at the same bytes.
        size_t filled = 0;
        while (filled < kChunk) {
            const ssize_t n = ::read(fd, chunk.data() + filled, kChunk - filled);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                // Zero bytes read is the end of the file and leaves the digest valid; only a
                // negative count is a failure.
                failed = n < 0;
                break;
            }
            filled += static_cast<size_t>(n);
        }
        if (failed) {
            break;
        }
        size_t at = 0;
        // A full chunk is a multiple of 32 bytes, so only the last one can leave a tail. A file of
        // 70000 bytes gives one chunk of 65536 and one of 4464: 139 rounds cover 4448 bytes, and
        // the last 16 go singly into the fourth sum.
        for (; at + 32 <= filled; at += 32) {
            for (int l = 0; l < 4; ++l) {
                uint64_t word;
                std::memcpy(&word, chunk.data() + at + 8 * l, 8);
                lanes[l] = lanes[l] * 0x100000001B3ull + word;
            }
        }
        for (; at < filled; ++at) {
            lanes[3] = lanes[3] * 0x100000001B3ull + chunk[at];
        }
        total += filled;
        // A short chunk means the end was reached. A file of exactly 65536 bytes takes a second
        // pass that fills nothing and stops here.
        if (filled < kChunk) {
            break;
        }
    }
    ::close(fd);
    if (failed) {
        return std::nullopt;
    }
    // The nesting makes the order of the sums count, and the length goes in with the first.
    return Mix(Mix(Mix(Mix(lanes[0] ^ total) ^ lanes[1]) ^ lanes[2]) ^ lanes[3]);
}

template <class T>
void AppendBytes(std::string& out, T value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    out.append(bytes, sizeof value);
}
}  // namespace

void TextTextureCache::FontCloser::operator()(TTF_Font* f) const {
    ttf->CloseFont(f);
}

TextTextureCache::TextTextureCache(SDL_Renderer* renderer, std::string regularFont, std::string boldFont)
    : m_renderer(renderer), m_fontFiles{std::move(regularFont), std::move(boldFont)} {}

// Fonts are closed through the library, so they must go before Quit shuts it down.
TextTextureCache::~TextTextureCache() {
    m_entries.clear();
    m_fonts[0].reset();
    m_fonts[1].reset();
    if (m_ttf != nullptr) {
        m_ttf->Quit();
    }
}

// The attempt is marked before it is made, so a missing library or a failed Init is final for this
// cache: later calls just return false.
bool TextTextureCache::Ready() {
    if (!std::exchange(m_ttfTried, true)) {
        // None is said once by the library's own loading.
        const TtfLibrary* ttf = TtfLibrary::Get();
        if (ttf != nullptr && ttf->Init() != 0) {
            Log::Warning(std::string("text cannot be drawn: ") + TTF_GetError());
        } else {
            m_ttf = ttf;
        }
    }
    return m_ttf != nullptr;
}

TTF_Font* TextTextureCache::Font(bool bold) {
    const int i = bold ? 1 : 0;
    // A font that failed to open is not tried again, which also keeps the warning to one per font.
    if (!m_fonts[i] && !m_fontFailed[i] && Ready()) {
        m_fonts[i] = std::unique_ptr<TTF_Font, FontCloser>(m_ttf->OpenFont(m_fontFiles[i].c_str(), kOpenSize),
                                                           FontCloser{m_ttf});
        if (!m_fonts[i]) {
            m_fontFailed[i] = true;
            Log::Warning("cannot open font " + m_fontFiles[i] + ": " + TTF_GetError());
        }
    }
    return m_fonts[i].get();
}

std::string_view TextTextureCache::Drawn(std::string_view text) {
    if (text.size() <= kMaxDrawnBytes) {
        return text;
    }
    size_t end = kMaxDrawnBytes;
    // Not inside a UTF-8 sequence: back to the first byte of the character there.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return text.substr(0, end);
}

// The file is read at most once, whether that succeeds or not. On failure the digest is set to 0
// and must not be used.
bool TextTextureCache::FontDigest(bool bold, uint64_t& digest) {
    const int i = bold ? 1 : 0;
    if (!m_fontDigested[i] && !m_fontUnreadable[i]) {
        const std::optional<uint64_t> d = DigestOfFile(m_fontFiles[i]);
        m_fontUnreadable[i] = !d;
        m_fontDigested[i] = d.has_value();
        m_fontDigests[i] = d.value_or(0);
    }
    digest = m_fontDigests[i];
    return m_fontDigested[i];
}

SdlPtr<SDL_Surface> TextTextureCache::Layout(const KeyView& key, SDL_Color color) {
    TTF_Font* font = Font(key.bold);
    if (font == nullptr) {
        return nullptr;
    }
    // One font object serves all sizes and alignments, so both are set before every rendering;
    // otherwise those of the previous text would remain.
    m_ttf->SetFontSize(font, key.size);
    m_ttf->SetFontWrappedAlign(font, static_cast<int>(key.align));
    const std::string s(key.text);
    SdlPtr<SDL_Surface> surface(
        m_ttf->RenderUTF8_Blended_Wrapped(font, s.c_str(), color, static_cast<Uint32>(key.wrap)));
    ++m_renders;
    ++m_layouts;
    return surface;
}

void TextTextureCache::Render(const KeyView& key, SDL_Color color, Rendered& out) {
    out.texture.reset();
    out.width = 0;
    out.height = 0;
    // Alpha is dropped here, so texts that differ only in opacity share the same pixels.
    out.color = SDL_Color{color.r, color.g, color.b, 255};
    uint64_t digest = 0;
    const bool kept = m_disk != nullptr && FontDigest(key.bold, digest);
    PictureDiskCache::Key diskKey;
    SdlPtr<SDL_Surface> surface;
    if (kept) {
        // Everything the pixels depend on; the bold font's bytes stand for the weight.
        std::string what = "text\n";
        // The fields before the text have fixed sizes and the text comes last, so different inputs
        // cannot run together into the same string.
        AppendBytes(what, digest);
        AppendBytes(what, static_cast<int32_t>(key.size));
        AppendBytes(what, static_cast<int32_t>(key.wrap));
        AppendBytes(what, static_cast<int32_t>(key.align));
        what +=
            {static_cast<char>(out.color.r), static_cast<char>(out.color.g), static_cast<char>(out.color.b)};
        what += key.text;
        diskKey = PictureDiskCache::KeyOf(what, 0, 0, kTextFormat);
        surface = m_disk->Load(diskKey);
        if (surface) {
            // Layout counts its own renderings, so a picture loaded from disk raises only this
            // counter and not m_layouts.
            ++m_renders;
        }
    }
    if (!surface) {
        surface = Layout(key, out.color);
        // The disk key names kTextFormat, so a surface in another format is drawn but not stored.
        if (surface && kept && surface->format->format == kTextFormat) {
            m_disk->Store(diskKey, *surface);
        }
    }
    if (surface) {
        out.texture.reset(SDL_CreateTextureFromSurface(m_renderer, surface.get()));
        out.width = surface->w;
        out.height = surface->h;
    }
    if (out.texture) {
        SDL_SetTextureBlendMode(out.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(out.texture.get(), SDL_ScaleModeLinear);
    }
}

const TextTextureCache::Rendered* TextTextureCache::Get(std::string_view text, int pixelSize, bool bold,
                                                        int wrapWidth, LineAlign align, long frame,
                                                        SDL_Color color) {
    if (text.empty() || pixelSize <= 0) {
        return nullptr;
    }
    if (text.size() > kMaxDrawnBytes) {
        if (!m_toldCut) {
            m_toldCut = true;
            Log::Warning("a text of " + std::to_string(text.size()) + " bytes is drawn cut to its first " +
                         std::to_string(kMaxDrawnBytes) + " (said once)");
        }
        // Cutting, like the clamping below, comes before the lookup, so requests that would look
        // the same share one entry.
        text = Drawn(text);
    }
    pixelSize = std::min(pixelSize, kMaxPixelSize);
    wrapWidth = std::max(wrapWidth, 0);
    const KeyView view{text, pixelSize, bold, wrapWidth, align};
    auto it = m_entries.find(view);
    if (it == m_entries.end()) {
        Rendered r;
        Render(view, color, r);
        // A failure is kept too (without a texture) so that it is not retried every frame.
        it = m_entries.emplace(Key{std::string(text), pixelSize, bold, wrapWidth, align}, std::move(r)).first;
    } else if (Rendered& r = it->second;
               r.texture && !r.tinted &&
               (r.color.r != color.r || r.color.g != color.g || r.color.b != color.b)) {
        // White pixels can take any colour by modulation. A text first asked for in red is drawn
        // red; asked for in blue, it is redrawn white; from then on a third colour needs no
        // rendering. The caller must apply the colour itself once tinted is set.
        Render(view, SDL_Color{255, 255, 255, 255}, r);
        r.tinted = true;
    }
    // Failed entries are stamped too, so one asked for every frame stays and is not retried until
    // it has gone unused long enough to be evicted.
    it->second.lastUsed = frame;
    return it->second.texture ? &it->second : nullptr;
}

// Call with the same frame count that Get receives. An entry exactly kKeepFrames old stays, and
// one past that may linger until the next sweep. Pointers from Get to an erased entry are no
// longer valid.
void TextTextureCache::EvictUnused(long frame) {
    if (frame - m_lastEviction < kEvictionInterval) {
        return;
    }
    m_lastEviction = frame;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (frame - it->second.lastUsed > kKeepFrames) {
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Vantry::Platform
