#include "platform/sdl/TextTextureCache.h"

#include <algorithm>

#include "platform/Log.h"

namespace Vantry::Platform {

namespace {
// The size fonts are opened at; each rendering sets its own.
constexpr int kOpenSize = 32;
// Eviction looks at the whole cache only this often.
constexpr long kEvictionInterval = 60;
}  // namespace

TextTextureCache::TextTextureCache(SDL_Renderer* renderer, std::string regularFont, std::string boldFont)
    : m_renderer(renderer), m_fontFiles{std::move(regularFont), std::move(boldFont)} {
    m_ttfReady = TTF_Init() == 0;
    if (!m_ttfReady) {
        Log::Warning(std::string("text cannot be drawn: ") + TTF_GetError());
    }
}

TextTextureCache::~TextTextureCache() {
    m_entries.clear();
    m_fonts[0].reset();
    m_fonts[1].reset();
    if (m_ttfReady) {
        TTF_Quit();
    }
}

TTF_Font* TextTextureCache::Font(bool bold) {
    const int i = bold ? 1 : 0;
    if (!m_fonts[i] && !m_fontFailed[i] && m_ttfReady) {
        m_fonts[i].reset(TTF_OpenFont(m_fontFiles[i].c_str(), kOpenSize));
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

void TextTextureCache::Render(const KeyView& key, SDL_Color color, Rendered& out) {
    out.texture.reset();
    out.width = 0;
    out.height = 0;
    out.color = SDL_Color{color.r, color.g, color.b, 255};
    TTF_Font* font = Font(key.bold);
    if (font == nullptr) {
        return;
    }
    TTF_SetFontSize(font, key.size);
    TTF_SetFontWrappedAlign(font, static_cast<int>(key.align));
    const std::string s(key.text);
    SdlPtr<SDL_Surface> surface(
        TTF_RenderUTF8_Blended_Wrapped(font, s.c_str(), out.color, static_cast<Uint32>(key.wrap)));
    ++m_renders;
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
        Render(view, SDL_Color{255, 255, 255, 255}, r);
        r.tinted = true;
    }
    it->second.lastUsed = frame;
    return it->second.texture ? &it->second : nullptr;
}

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
