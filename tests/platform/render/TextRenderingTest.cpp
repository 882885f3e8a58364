/*
 * Checks how text reaches the screen and how its textures are reused. The drawing tests put a text
 * on a scene, take a picture and measure the box around its dark pixels, so they depend on dark
 * letters over a light background. The cache tests ask the texture cache directly or read its
 * counters: renderings made, layouts made and textures held. The last two give fresh caches one
 * folder on disk, so that a layout count of 0 shows that a text was read back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/SoftwareCanvas.h"
#include "platform/render/RenderScene.h"
#include "platform/sdl/PictureDiskCache.h"
#include "platform/sdl/TextTextureCache.h"
#include "testkit/ImageCompare.h"

using namespace Vantry::Platform;
using Scour::Testing::RenderScene;

namespace {

// Starts inside out, with the minima huge and the maxima at -1, so the first pixel put in sets
// both ends, and a box that got none still has maxX below 0 and counts as empty. Both ends are
// inclusive: a width in pixels is maxX - minX + 1.
struct Box {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    bool Empty() const { return maxX < 0; }
    float CentreX() const { return (minX + maxX) * 0.5f; }
    float CentreY() const { return (minY + maxY) * 0.5f; }
};

// The box around the dark pixels of the picture (y up).
Box DarkPixels(const Picture& p) {
    Box b;
    for (int y = 0; y < p.Height(); ++y) {
        for (int x = 0; x < p.Width(); ++x) {
            const Rgba c = p.PixelAt(x, y);
            // The sum runs from 0 to 765. White gives 765 and is passed over, while black and
            // strong single colours count as dark: the red of 204 used below sums to 204, and full
            // blue to 255. Pale pixels at the letters' edges may fall outside the box, which is
            // one reason the tests allow some slack.
            if (c.r + c.g + c.b < 300) {
                b.minX = std::min(b.minX, x);
                b.maxX = std::max(b.maxX, x);
                b.minY = std::min(b.minY, y);
                b.maxY = std::max(b.maxY, y);
            }
        }
    }
    return b;
}

Node* AddText(Node* parent, const std::string& s, Vector2 size, float fontSize, TextAlign align) {
    Node* n = RenderScene::Add(parent, "Text", {0, 0}, size);
    Text& t = n->AddText();
    t.SetString(s);
    t.SetFontSize(fontSize);
    t.SetAlign(align);
    return n;
}

}  // namespace

TEST(TextRendering, EachPlacementPutsTheTextInItsPartOfTheRectangle) {
    // The rectangle covers pixels x 60..260, y 25..175; "Hi" at 20 px is about 20 px wide and 15 px high.
    const float left = 60, right = 260, bottom = 25, top = 175, cx = 160, cy = 100;
    // The alignment value is read as a cell of a three by three grid: a % 3 is the column from
    // left to right, a / 3 the row from the top down. For example, 5 gives column 2 and row 1, the
    // middle of the right edge. The cast needs the enumerators to keep that order.
    for (int a = 0; a < 9; ++a) {
        SCOPED_TRACE("placement " + std::to_string(a));
        RenderScene s;
        AddText(s.canvas, "Hi", {400, 300}, 40, static_cast<TextAlign>(a));
        const Box b = DarkPixels(s.Shot());
        ASSERT_FALSE(b.Empty());
        EXPECT_GT(b.maxX - b.minX, 10);
        EXPECT_LT(b.maxX - b.minX, 30);
        switch (a % 3) {
            case 0:
                EXPECT_GE(b.minX, left);
                EXPECT_LE(b.minX, left + 5);
                break;
            case 1:
                EXPECT_NEAR(b.CentreX(), cx, 3);
                break;
            default:
                EXPECT_LE(b.maxX, right);
                EXPECT_GE(b.maxX, right - 5);
                break;
        }
        switch (a / 3) {
            case 0:
                EXPECT_LE(b.maxY, top);
                // The slack is wider here than at the sides, 8 or 9 pixels against 5, because a
                // line of text has room above and below these letters.
                EXPECT_GE(b.maxY, top - 8);
                break;
            case 1:
                EXPECT_NEAR(b.CentreY(), cy, 3);
                break;
            default:
                EXPECT_GE(b.minY, bottom);
                EXPECT_LE(b.minY, bottom + 9);
                break;
        }
    }
}

TEST(TextRendering, LongTextWrapsToTheRectangleWidth) {
    RenderScene s;
    // 200 units = 100 px wide from x 110.
    AddText(s.canvas, "one two three four five six", {200, 300}, 40, TextAlign::UpperLeft);
    // The text is far wider than 100 px on one line, so staying within x 110 to 210 and growing
    // taller than 50 px can both hold only if it was broken into lines.
    const Box b = DarkPixels(s.Shot());
    ASSERT_FALSE(b.Empty());
    EXPECT_GE(b.minX, 110);
    EXPECT_LE(b.maxX, 210);
    // Several lines of 20 px.
    EXPECT_GT(b.maxY - b.minY, 50);
}

TEST(TextRendering, FontSizeIsInLayoutUnits) {
    int heights[2] = {};
    const Vector2 screens[2] = {{320, 200}, {640, 400}};
    for (int i = 0; i < 2; ++i) {
        RenderScene s;
        // Set before the text is added and drawn. A 400 unit rectangle is 200 px wide on the 320
        // px screen, a scale of 0.5, so size 40 gives 20 px; on the 640 px screen the scale is 1
        // and the same size gives 40 px.
        s.world.Backend().SetScreenSize(screens[i]);
        AddText(s.canvas, "H", {400, 300}, 40, TextAlign::MiddleCenter);
        const Box b = DarkPixels(s.Shot());
        ASSERT_FALSE(b.Empty());
        // Both ends of the box are inclusive, hence the 1. Without it the ratio of two small
        // heights would drift from 2.
        heights[i] = b.maxY - b.minY + 1;
    }
    // Twice the screen, twice the root scale, twice the letters.
    EXPECT_NEAR(static_cast<float>(heights[1]) / static_cast<float>(heights[0]), 2.0f, 0.2f);
}

TEST(TextRendering, ColourAndAlphaApply) {
    RenderScene s;
    Node* n = AddText(s.canvas, "HHHH", {400, 300}, 60, TextAlign::MiddleCenter);
    n->GetText()->SetColor({0.8f, 0, 0, 1});
    Picture p = s.Shot();
    const Box b = DarkPixels(p);
    ASSERT_FALSE(b.Empty());
    // The middle of the first H's left stem.
    Rgba darkest{255, 255, 255, 255};
    for (int x = b.minX; x <= b.maxX; ++x) {
        const Rgba c = p.PixelAt(x, static_cast<int>(b.CentreY()));
        // Red is left out of the comparison because the letters are red themselves. Blending with
        // the white background raises green and blue, so the lowest sum marks the pixel most fully
        // covered by a letter, whose red should then be 0.8 * 255 = 204.
        if (c.g + c.b < darkest.g + darkest.b) {
            darkest = c;
        }
    }
    EXPECT_NEAR(darkest.r, 204, 4);
    EXPECT_LE(darkest.g, 4);
    n->GetText()->SetAlpha(0);
    EXPECT_TRUE(DarkPixels(s.Shot()).Empty());
    // Made opaque again first, so that the next empty picture can come from the empty string
    // alone.
    n->GetText()->SetAlpha(1);
    n->GetText()->SetString("");
    EXPECT_TRUE(DarkPixels(s.Shot()).Empty());
}

// The expected count goes 1 for five equal frames, 2 at the first change of colour, still 2
// through five more colours, 3 for a new string and 4 for bold. The rendering at the first change
// is the white one that is tinted while drawing from then on.
TEST(TextRendering, UnchangedTextIsRenderedOnceAndAColourChangeCostsOneRenderingAtMost) {
    RenderScene s;
    Node* n = AddText(s.canvas, "Hello", {400, 300}, 40, TextAlign::MiddleCenter);
    for (int i = 0; i < 5; ++i) {
        s.Shot();
    }
    EXPECT_EQ(s.Texts().RenderCount(), 1);
    const Picture first = s.Shot();
    n->GetText()->SetColor({0, 0, 1, 1});
    const Picture tinted = s.Shot();
    EXPECT_EQ(s.Texts().RenderCount(), 2);
    // From then on it is tinted: a colour that keeps changing renders nothing more.
    for (int i = 0; i < 5; ++i) {
        n->GetText()->SetColor({0.1f * static_cast<float>(i), 0, 1, 1});
        s.Shot();
    }
    EXPECT_EQ(s.Texts().RenderCount(), 2);
    // Guards against the counts being right while the new colour fails to reach the screen.
    EXPECT_FALSE(Scour::Testing::PicturesMatch(first, tinted, "text_recoloured", {0, 0.0}));
    // Tinted white looks as rendered in the colour from the start, within the rounding of the blend at the
    // letters' edges.
    RenderScene blue;
    AddText(blue.canvas, "Hello", {400, 300}, 40, TextAlign::MiddleCenter)->GetText()->SetColor({0, 0, 1, 1});
    EXPECT_TRUE(Scour::Testing::PicturesMatch(blue.Shot(), tinted, "text_tinted_blue", {3, 0.0}));
    EXPECT_EQ(blue.Texts().RenderCount(), 1);
    n->GetText()->SetString("Goodbye");
    s.Shot();
    s.Shot();
    EXPECT_EQ(s.Texts().RenderCount(), 3);
    n->GetText()->SetBold(true);
    s.Shot();
    EXPECT_EQ(s.Texts().RenderCount(), 4);
}

// The last argument of Get is the frame of use, so time is passed in by hand. "dropped" was last
// used at frame 1, kKeepFrames + 100 frames before the eviction, and "kept" one frame before it.
// EvictUnused must therefore remove one of the two.
TEST(TextRendering, TexturesUnusedForAWhileAreDropped) {
    std::string error;
    auto canvas = SoftwareCanvas::Create(64, 64, error);
    ASSERT_TRUE(canvas) << error;
    TextTextureCache& cache = canvas->Renderer().TextTextures();
    using LA = TextTextureCache::LineAlign;
    ASSERT_NE(cache.Get("kept", 20, false, 0, LA::Left, 1), nullptr);
    ASSERT_NE(cache.Get("dropped", 20, false, 0, LA::Left, 1), nullptr);
    EXPECT_EQ(cache.Size(), 2u);
    const long later = 1 + TextTextureCache::kKeepFrames + 100;
    ASSERT_NE(cache.Get("kept", 20, false, 0, LA::Left, later - 1), nullptr);
    cache.EvictUnused(later);
    EXPECT_EQ(cache.Size(), 1u);
    // Still there: not rendered again.
    const int renders = cache.RenderCount();
    ASSERT_NE(cache.Get("kept", 20, false, 0, LA::Left, later), nullptr);
    EXPECT_EQ(cache.RenderCount(), renders);
    ASSERT_NE(cache.Get("dropped", 20, false, 0, LA::Left, later), nullptr);
    EXPECT_EQ(cache.RenderCount(), renders + 1);
}

TEST(TextRendering, AMissingFontIsReportedOnceAndDrawsNothing) {
    std::string error;
    auto canvas = SoftwareCanvas::Create(64, 64, error);
    ASSERT_TRUE(canvas) << error;
    LogSink log(false);
    TextTextureCache cache(nullptr, "/nonexistent/font.ttf", "/nonexistent/bold.ttf");
    EXPECT_EQ(cache.Get("a", 20, false, 0, TextTextureCache::LineAlign::Left, 1), nullptr);
    // A second text, so that the single log line is shown to belong to the font and not to the
    // text asked for. The log sink is created before the cache to catch the message.
    EXPECT_EQ(cache.Get("b", 20, false, 0, TextTextureCache::LineAlign::Left, 2), nullptr);
    EXPECT_EQ(log.Count("cannot open font /nonexistent/font.ttf"), 1);
}
TEST(TextRendering, AHugeTextIsDrawnCutAndSaidOnce) {
    std::string huge;
    // Adds 14 bytes a turn and stops at 300006, far past the limit on drawn bytes.
    while (huge.size() < 300000) {
        huge += "scrub the tub ";
    }
    RenderScene s;
    AddText(s.canvas, huge, {400, 300}, 20, TextAlign::UpperLeft);
    // Differs from the first text only in its last byte, well beyond the cut. One texture for the
    // two shows that the cut is made before the cache looks the text up.
    AddText(s.canvas, huge + "!", {400, 300}, 20, TextAlign::UpperLeft);
    EXPECT_FALSE(DarkPixels(s.Shot()).Empty());
    s.Shot();
    EXPECT_EQ(s.world.Rt().GetLog().Count("is drawn cut to its first 4096"), 1);
    // Both are the same text once cut.
    EXPECT_EQ(s.Texts().Size(), 1u);
}

TEST(TextRendering, TheCutFallsBetweenCharacters) {
    // "é" is two bytes; the limit falls between them.
    const std::string text = std::string(TextTextureCache::kMaxDrawnBytes - 1, 'a') + "\xC3\xA9" + "tail";
    // A cut at the full limit would keep the first byte of the two-byte letter and leave broken
    // UTF-8, so the text ends one byte earlier.
    EXPECT_EQ(TextTextureCache::Drawn(text).size(), TextTextureCache::kMaxDrawnBytes - 1);
    EXPECT_EQ(TextTextureCache::Drawn("short"), "short");
    // One byte over the limit and made of single-byte letters, so here the cut can use the whole
    // limit.
    const std::string exact(TextTextureCache::kMaxDrawnBytes + 1, 'b');
    EXPECT_EQ(TextTextureCache::Drawn(exact).size(), TextTextureCache::kMaxDrawnBytes);
}

// A text kept on disk is read back only for the same font, text, size, wrap width, alignment and colour.
TEST(TextRendering, AKeptTextIsReadBackOnlyForEverythingItWasRenderedWith) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("scour-text-keys-" + std::to_string(::getpid()));
    // The process id keeps runs at the same time apart, but ids come round again, so a folder left
    // by an earlier run is cleared first. Otherwise the first ask could find its text already
    // kept.
    std::filesystem::remove_all(folder);
    using LA = TextTextureCache::LineAlign;
    struct Ask {
        const char* what;
        std::string text = "scrub";
        int size = 20;
        bool bold = false;
        int wrap = 0;
        LA align = LA::Left;
        SDL_Color color{10, 20, 30, 255};
    };
    // How many layouts a fresh cache over the folder makes for an ask.
    auto layouts = [&folder](const Ask& a) {
        // Made anew for each ask, so nothing is held in memory and only the folder can supply the
        // text. Reading back still counts as a rendering; the layout count is what tells the two
        // apart.
        TextTextureCache cache(nullptr);
        cache.SetDiskCache(std::make_unique<PictureDiskCache>(folder));
        cache.Get(a.text, a.size, a.bold, a.wrap, a.align, 1, a.color);
        EXPECT_EQ(cache.RenderCount(), 1);
        return cache.LayoutCount();
    };
    const Ask base{"as kept"};
    ASSERT_EQ(layouts(base), 1);
    ASSERT_EQ(layouts(base), 0) << "read back";
    // Seven copies of the ask already on disk, each then changed in one field, so a failure points
    // at the field that the lookup missed.
    std::vector<Ask> others(7, base);
    others[0].what = "another text", others[0].text = "scrub!";
    others[1].what = "another size", others[1].size = 21;
    others[2].what = "the bold font", others[2].bold = true;
    others[3].what = "another wrap width", others[3].wrap = 300;
    others[4].what = "another alignment", others[4].align = LA::Center;
    others[5].what = "another colour", others[5].color.b = 31;
    others[6].what = "the alpha alone differs", others[6].color.a = 7;
    for (size_t i = 0; i < others.size(); ++i) {
        SCOPED_TRACE(others[i].what);
        // The last entry, i = 6, differs in alpha alone and must be found on disk, hence 0
        // layouts. The other six must be laid out.
        EXPECT_EQ(layouts(others[i]), i + 1 == others.size() ? 0 : 1)
            << "the alpha is ignored when rendering";
    }
    std::filesystem::remove_all(folder);
}

// The font's bytes are part of what a kept text is found by: another font file of the same name is laid
// out afresh.
TEST(TextRendering, AKeptTextIsLaidOutAgainWhenTheFontFileChanges) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("scour-text-font-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto font = folder / "font.ttf";
    // A copy is used because the test appends to the file, which must not happen to the installed
    // font.
    std::filesystem::copy_file(TextTextureCache::kRegularFont, font);
    auto layouts = [&] {
        TextTextureCache cache(nullptr, font.string(), font.string());
        cache.SetDiskCache(std::make_unique<PictureDiskCache>(folder / "kept"));
        cache.Get("scrub", 20, false, 0, TextTextureCache::LineAlign::Left, 1);
        return cache.LayoutCount();
    };
    ASSERT_EQ(layouts(), 1);
    ASSERT_EQ(layouts(), 0);
    // One byte more at the end: the font still opens, and its bytes are not the ones kept.
    std::ofstream(font, std::ios::binary | std::ios::app).put('\0');
    // The stream above is a temporary that closes at the end of its statement, so the added byte
    // is in the file before a new cache opens it. The path is unchanged, so only the contents can
    // cause this layout.
    EXPECT_EQ(layouts(), 1);
    EXPECT_EQ(layouts(), 0);
    std::filesystem::remove_all(folder);
}
