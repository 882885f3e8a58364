#include "platform/sdl/StageRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/GroupAlpha.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/RectMask.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/Text.h"

namespace Vantry::Platform {

namespace {

Uint8 Byte(float v) {
    if (!(v > 0.0f)) {
        return 0;
    }
    return v >= 1.0f ? 255 : static_cast<Uint8>(std::lround(v * 255.0f));
}

// Rectangles smaller than this (in pixels) are not drawn.
constexpr float kMinExtent = 0.01f;
// Limits the wrap width so that absurd layout sizes stay within int.
constexpr float kMaxWrapPixels = 1 << 20;

}  // namespace

StageRenderer::StageRenderer(SDL_Renderer* renderer)
    : m_renderer(renderer), m_sprites(renderer), m_texts(renderer) {
    SdlPtr<SDL_Surface> white(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
    if (white) {
        SDL_FillRect(white.get(), nullptr, 0xFFFFFFFFu);
        m_white.reset(SDL_CreateTextureFromSurface(renderer, white.get()));
    }
    if (m_white) {
        SDL_SetTextureBlendMode(m_white.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(m_white.get(), SDL_ScaleModeLinear);
    }
    SDL_RendererInfo info;
    m_turnedCopies = renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
                     (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void StageRenderer::Clear() {
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, Byte(kBackground.r), Byte(kBackground.g), Byte(kBackground.b), 255);
    SDL_RenderClear(m_renderer);
}

void StageRenderer::Draw(const Stage& stage, Vector2 screen) {
    ++m_frame;
    // Twice the screen leaves room for zoomed-in pictures without rasterising far beyond what can be seen.
    const float longest = std::max(screen.x, screen.y);
    m_sprites.SetSideLimit(std::isfinite(longest) ? static_cast<int>(std::min(longest * 2.0f, 1e6f)) : 1);
    for (const auto& root : stage.Roots()) {
        DrawTree(*root, screen);
    }
    m_texts.EvictUnused(m_frame);
}

void StageRenderer::DrawTree(const Node& root, Vector2 screen) {
    m_screen = screen;
    // A root canvas's scale is the layout-to-pixel scale of everything below it.
    const float s = std::fabs(root.Rect().LocalScale().x);
    m_rootScale = std::isfinite(s) && s > 0.0f ? s : 1.0f;
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    DrawNode(root, Affine2D::Identity(), 1.0f, Clip{});
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

void StageRenderer::DrawNode(const Node& node, const Affine2D& parentWorld, float alpha, const Clip& clip) {
    if (!node.IsActiveSelf()) {
        return;
    }
    const LayoutRect& rt = node.Rect();
    const Affine2D world = parentWorld * rt.LocalToParent();
    if (const GroupAlpha* g = node.GetGroupAlpha()) {
        alpha *= std::clamp(g->Alpha(), 0.0f, 1.0f);
    }
    // A faded-out group draws nothing at all (NaN counts as faded out).
    if (!(alpha > 0.0f)) {
        return;
    }
    const Rect local = rt.LocalRect();
    if (const Image* image = node.GetImage()) {
        DrawImage(*image, world, local, alpha, clip);
    }
    if (const Text* text = node.GetText()) {
        DrawText(*text, world, local, alpha, clip);
    }
    if (node.ChildCount() == 0) {
        return;
    }
    Clip inner = clip;
    const RectMask* mask = node.GetMask();
    const bool masks = mask != nullptr && mask->IsEnabled();
    if (masks) {
        const Vector2 corners[4] = {world.Apply({local.x, local.y}), world.Apply({local.x, local.YMax()}),
                                    world.Apply({local.XMax(), local.YMax()}),
                                    world.Apply({local.XMax(), local.y})};
        float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
        for (const Vector2& c : corners) {
            minX = std::min(minX, c.x);
            maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y);
            maxY = std::max(maxY, c.y);
        }
        const float limit = 1 << 24;
        if (!(minX > -limit && maxX < limit && minY > -limit && maxY < limit)) {
            // Not finite or absurdly far: the mask shows nothing sensible, so it shows nothing.
            return;
        }
        const int left = static_cast<int>(std::lround(minX));
        const int right = static_cast<int>(std::lround(maxX));
        const int top = static_cast<int>(std::lround(m_screen.y - maxY));
        const int bottom = static_cast<int>(std::lround(m_screen.y - minY));
        const SDL_Rect box{left, top, right - left, bottom - top};
        if (clip.on) {
            if (!SDL_IntersectRect(&clip.rect, &box, &inner.rect)) {
                return;
            }
        } else {
            inner.rect = box;
        }
        if (inner.rect.w <= 0 || inner.rect.h <= 0) {
            return;
        }
        inner.on = true;
        ApplyClip(inner);
    }
    for (const auto& child : node.Children()) {
        DrawNode(*child, world, alpha, inner);
    }
    if (masks) {
        ApplyClip(clip);
    }
}

void StageRenderer::DrawImage(const Image& image, const Affine2D& world, const Rect& local, float alpha,
                              const Clip& clip) {
    Quad q;
    if (!MakeQuad(world, local, clip, q)) {
        return;
    }
    SDL_Texture* texture = nullptr;
    if (const Sprite* sprite = image.GetSprite()) {
        // A vector sprite is rasterised at the size it covers, but never below its own size on this screen,
        // so that a pop-in from nothing does not rasterise it again at every step of the way.
        float scale = m_rootScale;
        bool nearOwnSize = false;
        const Vector2 native = sprite->NativeSize();
        if (sprite->IsVector() && native.x > 0 && native.y > 0) {
            const float covered = std::max(q.width / native.x, q.height / native.y);
            nearOwnSize = covered >= scale * kExactStart;
            scale = std::max(scale, covered);
        }
        // A vector sprite that stays at one size upright is copied one to one from a picture of that size;
        // one drawn near its own size or larger gets that picture from its first frame on.
        if (sprite->IsVector() && !q.mirrored && std::fabs(q.angle) < 0.01 &&
            q.width <= SpriteTextureCache::kMaxSide && q.height <= SpriteTextureCache::kMaxSide) {
            const int w = static_cast<int>(std::lround(q.width));
            const int h = static_cast<int>(std::lround(q.height));
            OpaqueRows opaque;
            if (SDL_Texture* exact = m_sprites.GetExact(*sprite, w, h, m_frame, nearOwnSize, &opaque)) {
                q.width = static_cast<float>(w);
                q.height = static_cast<float>(h);
                DrawQuad(exact, q, image.GetColor(), alpha, true, clip, nullptr, opaque);
                return;
            }
        }
        OpaqueRows opaque;
        texture = m_sprites.Get(*sprite, scale, &opaque);
        if (texture == nullptr) {
            return;
        }
        DrawQuad(texture, q, image.GetColor(), alpha, false, clip, sprite, opaque);
        return;
    }
    DrawQuad(texture, q, image.GetColor(), alpha, false, clip);
}

void StageRenderer::DrawText(const Text& text, const Affine2D& world, const Rect& local, float alpha,
                             const Clip& clip) {
    const std::string& s = text.GetString();
    const float wanted = text.FontSize() * m_rootScale;
    if (s.empty() || !(wanted >= 0.5f) || !std::isfinite(wanted)) {
        return;
    }
    int pixels = static_cast<int>(std::lround(std::min(wanted, 1e6f)));
    // Layout units per rendered pixel: the text is rendered at the nearest whole size and kept unscaled,
    // except when that size is beyond the limit and the rendering has to be stretched.
    float unitsPerPixel = 1.0f / m_rootScale;
    if (pixels > TextTextureCache::kMaxPixelSize) {
        pixels = TextTextureCache::kMaxPixelSize;
        unitsPerPixel = text.FontSize() / static_cast<float>(pixels);
    }
    const float wrapPixels = local.width / unitsPerPixel;
    const int wrap = wrapPixels >= 1.0f ? static_cast<int>(std::min(wrapPixels, kMaxWrapPixels)) : 0;
    const int placement = static_cast<int>(text.Align());
    const int column = placement % 3;
    const int row = placement / 3;
    const auto lineAlign = column == 0   ? TextTextureCache::LineAlign::Left
                           : column == 1 ? TextTextureCache::LineAlign::Center
                                         : TextTextureCache::LineAlign::Right;
    const Color c = text.GetColor();
    const TextTextureCache::Rendered* r = m_texts.Get(s, pixels, text.IsBold(), wrap, lineAlign, m_frame,
                                                      SDL_Color{Byte(c.r), Byte(c.g), Byte(c.b), 255});
    if (r == nullptr) {
        return;
    }
    const float w = static_cast<float>(r->width) * unitsPerPixel;
    const float h = static_cast<float>(r->height) * unitsPerPixel;
    Rect box{0, 0, w, h};
    box.x = column == 0 ? local.x : column == 1 ? local.x + (local.width - w) * 0.5f : local.XMax() - w;
    box.y = row == 0 ? local.YMax() - h : row == 1 ? local.y + (local.height - h) * 0.5f : local.y;
    Quad q;
    if (!MakeQuad(world, box, clip, q)) {
        return;
    }
    const bool unscaled = std::fabs(q.width - static_cast<float>(r->width)) < 0.5f &&
                          std::fabs(q.height - static_cast<float>(r->height)) < 0.5f;
    if (unscaled) {
        q.width = static_cast<float>(r->width);
        q.height = static_cast<float>(r->height);
    }
    // Text rendered in its colour is only faded; text rendered white is tinted too.
    DrawQuad(r->texture.get(), q, r->tinted ? c : Color{1, 1, 1, c.a}, alpha, unscaled, clip);
}

bool StageRenderer::MakeQuad(const Affine2D& world, const Rect& local, const Clip& clip, Quad& out) const {
    const Vector2 origin = world.Apply({local.x, local.y});
    const Vector2 ux = world.ApplyVector({local.width, 0});
    const Vector2 uy = world.ApplyVector({0, local.height});
    out.width = ux.Length();
    out.height = uy.Length();
    if (!(out.width > kMinExtent) || !(out.height > kMinExtent) || !std::isfinite(out.width) ||
        !std::isfinite(out.height)) {
        return false;
    }
    const Vector2 centre = origin + (ux + uy) * 0.5f;
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y)) {
        return false;
    }
    out.centre = {centre.x, m_screen.y - centre.y};
    const float ex = (std::fabs(ux.x) + std::fabs(uy.x)) * 0.5f;
    const float ey = (std::fabs(ux.y) + std::fabs(uy.y)) * 0.5f;
    out.bounds = {out.centre.x - ex, out.centre.y - ey, 2 * ex, 2 * ey};
    const SDL_FRect view = clip.on
                               ? SDL_FRect{static_cast<float>(clip.rect.x), static_cast<float>(clip.rect.y),
                                           static_cast<float>(clip.rect.w), static_cast<float>(clip.rect.h)}
                               : SDL_FRect{0, 0, m_screen.x, m_screen.y};
    if (out.bounds.x >= view.x + view.w || out.bounds.y >= view.y + view.h ||
        out.bounds.x + out.bounds.w <= view.x || out.bounds.y + out.bounds.h <= view.y) {
        return false;
    }
    // Our angles turn counter-clockwise with y up; SDL's turn clockwise with y down: the same on screen
    // once the sign is flipped.
    out.angle = -std::atan2(static_cast<double>(ux.y), static_cast<double>(ux.x)) * 180.0 / std::numbers::pi;
    out.mirrored = ux.x * uy.y - ux.y * uy.x < 0.0f;
    const Vector2 corners[4] = {origin, origin + uy, origin + ux + uy, origin + ux};
    for (int i = 0; i < 4; ++i) {
        out.corners[i] = {corners[i].x, m_screen.y - corners[i].y};
    }
    return true;
}

SDL_FRect StageRenderer::View(const Clip& clip) const {
    return clip.on ? SDL_FRect{static_cast<float>(clip.rect.x), static_cast<float>(clip.rect.y),
                               static_cast<float>(clip.rect.w), static_cast<float>(clip.rect.h)}
                   : SDL_FRect{0, 0, m_screen.x, m_screen.y};
}

void StageRenderer::CopyVisible(SDL_Texture* texture, const SDL_FRect& dst, const Clip& clip) {
    const SDL_FRect view = View(clip);
    if (dst.x >= view.x && dst.y >= view.y && dst.x + dst.w <= view.x + view.w &&
        dst.y + dst.h <= view.y + view.h) {
        SDL_RenderCopyF(m_renderer, texture, nullptr, &dst);
        return;
    }
    // Software renderers scale through a surface the size of the whole destination; a picture zoomed far
    // past the screen would need gigabytes. Only the texels that can be seen are copied.
    int tw = 0;
    int th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) {
        return;
    }
    const float sx = dst.w / static_cast<float>(tw);
    const float sy = dst.h / static_cast<float>(th);
    const float x0 = std::max(dst.x, view.x);
    const float x1 = std::min(dst.x + dst.w, view.x + view.w);
    const float y0 = std::max(dst.y, view.y);
    const float y1 = std::min(dst.y + dst.h, view.y + view.h);
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    const int u0 = std::clamp(static_cast<int>(std::floor((x0 - dst.x) / sx)), 0, tw - 1);
    const int u1 = std::clamp(static_cast<int>(std::ceil((x1 - dst.x) / sx)), u0 + 1, tw);
    const int v0 = std::clamp(static_cast<int>(std::floor((y0 - dst.y) / sy)), 0, th - 1);
    const int v1 = std::clamp(static_cast<int>(std::ceil((y1 - dst.y) / sy)), v0 + 1, th);
    const SDL_Rect src{u0, v0, u1 - u0, v1 - v0};
    const SDL_FRect part{dst.x + static_cast<float>(u0) * sx, dst.y + static_cast<float>(v0) * sy,
                         static_cast<float>(u1 - u0) * sx, static_cast<float>(v1 - v0) * sy};
    SDL_RenderCopyF(m_renderer, texture, &src, &part);
}

void StageRenderer::DrawGeometry(SDL_Texture* texture, const Quad& q, SDL_Color color, const Clip& clip) {
    struct Point {
        float x, y, u, v;
    };
    // The texture's top row belongs to the rectangle's upper edge.
    static const SDL_FPoint kUv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    constexpr int kMax = 12;
    Point poly[kMax];
    Point next[kMax];
    int n = 4;
    for (int i = 0; i < 4; ++i) {
        poly[i] = {q.corners[i].x, q.corners[i].y, kUv[i].x, kUv[i].y};
    }
    // Cut the rectangle to the view (a pixel of margin) edge by edge; the mapping is affine, so texture
    // coordinates interpolate exactly. Renderers cannot be trusted with coordinates far off the screen.
    const SDL_FRect view = View(clip);
    const float lo[2] = {view.x - 1, view.y - 1};
    const float hi[2] = {view.x + view.w + 1, view.y + view.h + 1};
    for (int edge = 0; edge < 4 && n >= 3; ++edge) {
        const int axis = edge % 2;
        const bool upper = edge >= 2;
        const float limit = upper ? hi[axis] : lo[axis];
        auto inside = [&](const Point& p) {
            const float c = axis == 0 ? p.x : p.y;
            return upper ? c <= limit : c >= limit;
        };
        int m = 0;
        for (int i = 0; i < n && m < kMax - 1; ++i) {
            const Point& a = poly[i];
            const Point& b = poly[(i + 1) % n];
            const bool ina = inside(a);
            const bool inb = inside(b);
            if (ina) {
                next[m++] = a;
            }
            if (ina != inb) {
                const float ca = axis == 0 ? a.x : a.y;
                const float cb = axis == 0 ? b.x : b.y;
                const float t = (limit - ca) / (cb - ca);
                next[m++] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t,
                             a.v + (b.v - a.v) * t};
            }
        }
        std::copy(next, next + m, poly);
        n = m;
    }
    if (n < 3) {
        return;
    }
    SDL_Vertex vertices[kMax];
    int indices[3 * (kMax - 2)];
    for (int i = 0; i < n; ++i) {
        vertices[i] = SDL_Vertex{{poly[i].x, poly[i].y}, color, {poly[i].u, poly[i].v}};
    }
    int k = 0;
    for (int i = 1; i + 1 < n; ++i) {
        indices[k++] = 0;
        indices[k++] = i;
        indices[k++] = i + 1;
    }
    SDL_RenderGeometry(m_renderer, texture, vertices, n, indices, k);
}

void StageRenderer::DrawQuad(SDL_Texture* texture, const Quad& q, Color color, float alpha, bool snap,
                             const Clip& clip, const Sprite* sprite, OpaqueRows opaque) {
    const Uint8 a = Byte(color.a * alpha);
    if (a == 0) {
        return;
    }
    const Uint8 r = Byte(color.r);
    const Uint8 g = Byte(color.g);
    const Uint8 b = Byte(color.b);
    const bool axisAligned = !q.mirrored && std::fabs(q.angle) < 0.01;
    SDL_FRect dst{q.centre.x - q.width * 0.5f, q.centre.y - q.height * 0.5f, q.width, q.height};
    if (texture == nullptr) {
        if (axisAligned) {
            SDL_SetRenderDrawColor(m_renderer, r, g, b, a);
            // An opaque fill covers what is below: blending it gives the same pixels at several times the
            // cost.
            if (a == 255) {
                SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
                SDL_RenderFillRectF(m_renderer, &dst);
                SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
            } else {
                SDL_RenderFillRectF(m_renderer, &dst);
            }
            return;
        }
    }
    const float huge = 2.0f * std::max(m_screen.x, m_screen.y);
    if (!axisAligned && (q.bounds.w > huge || q.bounds.h > huge)) {
        // Turning goes through a surface the size of the turned picture in software; triangles are cut to
        // the screen instead.
        if (texture != nullptr) {
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        }
        DrawGeometry(texture, q, SDL_Color{r, g, b, a}, clip);
        return;
    }
    if (texture == nullptr) {
        texture = m_white.get();
        if (texture == nullptr) {
            return;
        }
    }
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    if (axisAligned) {
        if (snap) {
            dst.x = std::round(dst.x);
            dst.y = std::round(dst.y);
        }
        // Only at full alpha and untinted does a blend of an opaque pixel give that pixel.
        if (m_opaqueCopies && opaque.Any() && a == 255 && r == 255 && g == 255 && b == 255 &&
            CopyOpaque(texture, dst, clip, opaque)) {
            return;
        }
        CopyVisible(texture, dst, clip);
        return;
    }
    if (sprite != nullptr && m_turnedCopies && DrawTurned(*sprite, texture, dst, q)) {
        return;
    }
    const SDL_FPoint pivot{q.width * 0.5f, q.height * 0.5f};
    SDL_RenderCopyExF(m_renderer, texture, nullptr, &dst, q.angle, &pivot,
                      q.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

bool StageRenderer::CopyOpaque(SDL_Texture* texture, const SDL_FRect& dst, const Clip& clip,
                               OpaqueRows opaque) {
    int tw = 0;
    int th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) {
        return false;
    }
    if (opaque.Whole(th)) {
        // Stretched or not, every pixel that comes out is opaque.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        CopyVisible(texture, dst, clip);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        ++m_opaqueCopyCount;
        return true;
    }
    // A band is worth a copy of its own only when it is more than a sliver; and cut apart, a stretched
    // picture would be filtered differently at the cuts, so only one copied one to one is.
    const bool oneToOne = dst.w == static_cast<float>(tw) && dst.h == static_cast<float>(th) &&
                          dst.x == std::floor(dst.x) && dst.y == std::floor(dst.y);
    if (!oneToOne || opaque.bottom - opaque.top < kMinOpaqueBand) {
        return false;
    }
    const int x = static_cast<int>(dst.x);
    const int y = static_cast<int>(dst.y);
    const SDL_Rect bands[3] = {{0, 0, tw, opaque.top},
                               {0, opaque.top, tw, opaque.bottom - opaque.top},
                               {0, opaque.bottom, tw, th - opaque.bottom}};
    for (int i = 0; i < 3; ++i) {
        const SDL_Rect& src = bands[i];
        if (src.h <= 0) {
            continue;
        }
        // Copied one to one, the clip cuts them exactly.
        const SDL_Rect to{x, y + src.y, src.w, src.h};
        if (i == 1) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(m_renderer, texture, &src, &to);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        } else {
            SDL_RenderCopy(m_renderer, texture, &src, &to);
        }
    }
    ++m_opaqueCopyCount;
    return true;
}

bool StageRenderer::DrawTurned(const Sprite& sprite, SDL_Texture* source, const SDL_FRect& dst,
                               const Quad& q) {
    // The copy is turned at a whole-pixel place, as SDL's software renderer places a turned picture (it cuts
    // the fractions of the place off, not of the size): copied upright from there, it covers the pixels a
    // turn at every draw would.
    const int x = static_cast<int>(dst.x);
    const int y = static_cast<int>(dst.y);
    if (!(dst.w >= 1.0f && dst.h >= 1.0f && dst.w <= kMaxTurnedSide && dst.h <= kMaxTurnedSide)) {
        return false;
    }
    const double step = std::round(q.angle / kTurnStep);
    if (!(std::fabs(step) < 1e6)) {
        return false;
    }
    const SpriteTextureCache::TurnedKey key{static_cast<int>(std::lround(dst.w * 256.0f)),
                                            static_cast<int>(std::lround(dst.h * 256.0f)),
                                            static_cast<int>(step), q.mirrored};
    const double angle = step * kTurnStep;
    const double radians = angle * std::numbers::pi / 180.0;
    const double c = std::fabs(std::cos(radians));
    const double s = std::fabs(std::sin(radians));
    // The turned rectangle's box with two pixels to spare on each side.
    const int boxW = static_cast<int>(std::ceil(dst.w * c + dst.h * s)) + 4;
    const int boxH = static_cast<int>(std::ceil(dst.w * s + dst.h * c)) + 4;
    const int left = x + static_cast<int>(dst.w) / 2 - boxW / 2;
    const int top = y + static_cast<int>(dst.h) / 2 - boxH / 2;
    SDL_Texture* turned = m_sprites.FindTurned(sprite, source, key, m_frame);
    if (turned == nullptr) {
        if (!SDL_RenderTargetSupported(m_renderer) || !m_sprites.CanKeepTurned(sprite, m_frame)) {
            return false;
        }
        Uint32 format = SDL_PIXELFORMAT_ARGB8888;
        SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr);
        SdlPtr<SDL_Texture> made(SDL_CreateTexture(m_renderer, format, SDL_TEXTUREACCESS_TARGET, boxW, boxH));
        if (!made) {
            return false;
        }
        SDL_Texture* before = SDL_GetRenderTarget(m_renderer);
        Uint8 tint[4] = {255, 255, 255, 255};
        SDL_GetTextureColorMod(source, &tint[0], &tint[1], &tint[2]);
        SDL_GetTextureAlphaMod(source, &tint[3]);
        bool ok = SDL_SetRenderTarget(m_renderer, made.get()) == 0;
        if (ok) {
            SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
            SDL_RenderClear(m_renderer);
            // Turned as it is, untinted and unblended: the copy is tinted and blended when it is drawn.
            SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(source, 255, 255, 255);
            SDL_SetTextureAlphaMod(source, 255);
            const SDL_FRect inner{static_cast<float>(x - left), static_cast<float>(y - top), dst.w, dst.h};
            const SDL_FPoint pivot{dst.w * 0.5f, dst.h * 0.5f};
            ok = SDL_RenderCopyExF(m_renderer, source, nullptr, &inner, angle, &pivot,
                                   q.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE) == 0;
            SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(source, tint[0], tint[1], tint[2]);
            SDL_SetTextureAlphaMod(source, tint[3]);
            SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        }
        // Back on the screen, which keeps its own clip.
        if (SDL_SetRenderTarget(m_renderer, before) != 0 || !ok) {
            return false;
        }
        SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_BLEND);
        turned = m_sprites.KeepTurned(sprite, source, key, std::move(made), m_frame);
        if (turned == nullptr) {
            return false;
        }
    }
    // The tint and fade DrawQuad gave the sprite's picture.
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);
    SDL_SetTextureColorMod(turned, r, g, b);
    SDL_SetTextureAlphaMod(turned, a);
    const SDL_FRect out{static_cast<float>(left), static_cast<float>(top), static_cast<float>(boxW),
                        static_cast<float>(boxH)};
    SDL_RenderCopyF(m_renderer, turned, nullptr, &out);
    return true;
}

void StageRenderer::ApplyClip(const Clip& clip) {
    SDL_RenderSetClipRect(m_renderer, clip.on ? &clip.rect : nullptr);
}

}  // namespace Vantry::Platform
