#pragma once

#include <SDL.h>

#include "platform/Affine2D.h"
#include "platform/Color.h"
#include "platform/Rect.h"
#include "platform/sdl/SdlPtr.h"
#include "platform/sdl/SpriteTextureCache.h"
#include "platform/sdl/TextTextureCache.h"

namespace Vantry::Platform {

class Image;
class Node;
class Sprite;
class Stage;
class Text;

// Draws the live tree onto an SDL renderer: every active node in tree order (a node, then its children), its
// image, then its text; group alphas fade whole subtrees and masks clip what lies below them. World space
// is screen pixels with y up; the renderer's output is y down. Must not outlive the SDL renderer.
class StageRenderer {
public:
    // The soft colour behind everything.
    static constexpr Color kBackground{0.93f, 0.95f, 0.97f, 1.0f};
    // Turned sprites are drawn at angles rounded to this many degrees, so that a wobble meets copies it
    // made before.
    static constexpr double kTurnStep = 0.5;
    // A vector sprite first drawn upright at this share of its own size on the screen or more is rasterised
    // at the size drawn at once; one drawn smaller may be popping in, and gets a picture of its own size.
    static constexpr float kExactStart = 2.0f / 3.0f;
    // Fewest opaque rows copied apart from the rest of a picture that has transparent parts.
    static constexpr int kMinOpaqueBand = 8;
    // Longest side of a sprite drawn from a turned copy; larger ones are turned as they are drawn.
    static constexpr int kMaxTurnedSide = 1024;

    explicit StageRenderer(SDL_Renderer* renderer);
    StageRenderer(const StageRenderer&) = delete;
    StageRenderer& operator=(const StageRenderer&) = delete;

    // Fills the output with the background colour.
    void Clear();
    // Draws every root of the stage in order onto an output of `screen` pixels.
    void Draw(const Stage& stage, Vector2 screen);
    // Draws one tree (a root and everything below it).
    void DrawTree(const Node& root, Vector2 screen);

    // Turned sprites drawn from copies turned once (see kTurnStep): on for a software renderer, which
    // otherwise builds a turned surface at every draw; off for one that turns pictures as it draws them.
    void SetTurnedCopies(bool on) { m_turnedCopies = on; }
    bool TurnedCopies() const { return m_turnedCopies; }

    // Opaque rows of pictures drawn at full alpha and untinted are copied without blending: the same pixels
    // at a fraction of the cost. On unless switched off (to compare with).
    void SetOpaqueCopies(bool on) { m_opaqueCopies = on; }
    // Copies made without blending so far.
    long OpaqueCopyCount() const { return m_opaqueCopyCount; }

    SpriteTextureCache& SpriteTextures() { return m_sprites; }
    TextTextureCache& TextTextures() { return m_texts; }
    long FrameCount() const { return m_frame; }

private:
    struct Clip {
        bool on = false;
        SDL_Rect rect{0, 0, 0, 0};
    };
    // A node's rectangle on the output: centre and size in output pixels (y down), rotation in degrees
    // clockwise as SDL takes it, and whether it is mirrored.
    struct Quad {
        SDL_FPoint centre{0, 0};
        float width = 0;
        float height = 0;
        double angle = 0;
        bool mirrored = false;
        SDL_FRect bounds{0, 0, 0, 0};
        // Lower-left, upper-left, upper-right, lower-right of the rectangle on the output.
        SDL_FPoint corners[4];
    };

    void DrawNode(const Node& node, const Affine2D& parentWorld, float alpha, const Clip& clip);
    void DrawImage(const Image& image, const Affine2D& world, const Rect& local, float alpha,
                   const Clip& clip);
    void DrawText(const Text& text, const Affine2D& world, const Rect& local, float alpha, const Clip& clip);
    // False when the rectangle has no area, is not finite or lies outside the clip.
    bool MakeQuad(const Affine2D& world, const Rect& local, const Clip& clip, Quad& out) const;
    // Draws the texture (none: a filled rectangle) over the quad. `snap` puts an unscaled, unrotated
    // texture on whole pixels so that text stays sharp.
    // A sprite's texture comes with its sprite, whose turned copies then serve a turned draw.
    // The opaque rows of the texture are copied without blending when that gives the same pixels.
    void DrawQuad(SDL_Texture* texture, const Quad& q, Color color, float alpha, bool snap, const Clip& clip,
                  const Sprite* sprite = nullptr, OpaqueRows opaque = {});
    // An upright copy at full alpha, untinted: a wholly opaque texture without blending at any size; the
    // opaque rows of one copied one to one without blending, the rest blended. False when neither applies.
    bool CopyOpaque(SDL_Texture* texture, const SDL_FRect& dst, const Clip& clip, OpaqueRows opaque);
    // Draws a turned sprite from a copy turned once at that size and angle step; false when there is none
    // and none can be made (the caller turns it as it draws then).
    bool DrawTurned(const Sprite& sprite, SDL_Texture* source, const SDL_FRect& dst, const Quad& q);
    // An unrotated texture cut to the part that can be seen.
    void CopyVisible(SDL_Texture* texture, const SDL_FRect& dst, const Clip& clip);
    // As triangles cut to the view: for a turned rectangle far larger than the screen.
    void DrawGeometry(SDL_Texture* texture, const Quad& q, SDL_Color color, const Clip& clip);
    SDL_FRect View(const Clip& clip) const;
    void ApplyClip(const Clip& clip);

    SDL_Renderer* m_renderer;
    SpriteTextureCache m_sprites;
    TextTextureCache m_texts;
    SdlPtr<SDL_Texture> m_white;
    Vector2 m_screen;
    // Layout units to pixels of the tree being drawn.
    float m_rootScale = 1.0f;
    long m_frame = 0;
    bool m_turnedCopies = false;
    bool m_opaqueCopies = true;
    long m_opaqueCopyCount = 0;
};

}  // namespace Vantry::Platform
