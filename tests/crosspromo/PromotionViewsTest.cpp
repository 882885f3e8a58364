/*
 * Checks how the banner strip and the popup show downloaded promotions. Each test calls Start,
 * which serves pictures and a catalogue from the local server, loads the scene and waits for the
 * download; only then are the banner and popup pointers valid. Picture widths tell entries apart,
 * since each entry's picture has a width of its own. After that the tests drive show, hide and
 * taps, and play time in fixed frames through Wait.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "crosspromo/CrossPromoBanner.h"
#include "crosspromo/CrossPromoPopup.h"
#include "crosspromo/CrossPromoUtils.h"
#include "crosspromo/PromoWorld.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Sprite.h"

using namespace Scour::Testing;
using CrossPromo::CrossPromoBanner;
using CrossPromo::CrossPromoPopup;
using CrossPromo::CrossPromoUtils;
using Vantry::Platform::Node;
using Vantry::Platform::Vector2;

namespace {

// A power of two is exact in binary, so adding up frames brings no rounding error into the delays
// tested below.
constexpr float kDt = 1.0f / 32.0f;

// Entry i shows a picture 8 + i pixels wide.
std::string Catalogue(const PromoWorld& promo, int banners, int popups) {
    // Joins count entries of one kind: for b and 2 they name /pics/b0.png and /pics/b1.png, each
    // with a link ending in the same name. A count of 0 leaves the array empty.
    auto entries = [&](const std::string& kind, int count) {
        std::string s;
        for (int i = 0; i < count; ++i) {
            s += std::string(i > 0 ? "," : "") + R"({"img": ")" +
                 promo.server.Url("/pics/" + kind + std::to_string(i) + ".png") +
                 R"(", "url": "https://example.org/)" + kind + std::to_string(i) + R"("})";
        }
        return s;
    };
    return R"({"banners": [)" + entries("b", banners) + R"(], "popups": [)" + entries("p", popups) + "]}";
}

class PromotionViews : public ::testing::Test {
protected:
    // Serves a catalogue, starts the run in the banner's scene and lets the download finish.
    void Start(int slots, int banners, int popups) {
        // Both kinds are served up to the larger count, so some pictures may not be in the
        // catalogue. Start(1, 1, 2) serves b0 and b1, 8 and 9 pixels wide, and p0 and p1, 30 and
        // 31 wide, but lists only b0 as a banner.
        for (int i = 0; i < std::max(banners, popups); ++i) {
            promo.server.Serve("/pics/b" + std::to_string(i) + ".png", PngBytes(8 + i, 6));
            promo.server.Serve("/pics/p" + std::to_string(i) + ".png", PngBytes(30 + i, 20));
        }
        promo.server.Serve("/cat.json", Catalogue(promo, banners, popups), 200, "application/json");
        PromoSettings s;
        s.catalogueUrl = promo.server.Url("/cat.json");
        s.bannerSlots = slots;
        ASSERT_TRUE(promo.Start(s));
        ASSERT_TRUE(promo.RunDownload());
        // The running views are found under Engine/Promo, not under Engine/Templates where the
        // scene text defines them.
        banner = Find("Engine/Promo/Canvas/Banner")->GetBehaviour<CrossPromoBanner>();
        popup = Find("Engine/Promo/Canvas/Popup")->GetBehaviour<CrossPromoPopup>();
        ASSERT_NE(banner, nullptr);
        ASSERT_NE(popup, nullptr);
    }
    Node* Find(const std::string& path) { return promo.world.GetStage().Find(path); }
    Node* Slot(int i) { return Find("Engine/Promo/Canvas/Banner/Slot" + std::to_string(i)); }
    // Gives 0 when the image has no sprite, a width that none of the served pictures has.
    float PictureWidth(const std::string& path) {
        const Vantry::Platform::Sprite* sprite = Find(path)->GetImage()->GetSprite();
        return sprite != nullptr ? sprite->NativeSize().x : 0.0f;
    }
    // Rounds to the nearest whole frame: 2.9 seconds are 92.8 frames and play as 93, 0.2 seconds
    // are 6.4 and play as 6.
    void Wait(float seconds) { promo.world.Step(static_cast<int>(seconds / kDt + 0.5f), kDt); }

    PromoWorld promo;
    CrossPromoBanner* banner = nullptr;
    CrossPromoPopup* popup = nullptr;
};

struct Strip {
    const char* why;
    int slots;
    int banners;
    // A banner entry whose cached picture is gone, or -1.
    int missing;
    // Indexed by slot, so it needs an entry for each of the slots.
    std::vector<bool> shown;
};

// GoogleTest finds this by the argument's type and prints the sentence in its messages instead of
// raw bytes.
void PrintTo(const Strip& s, std::ostream* os) {
    *os << s.why;
}

class BannerStrip : public PromotionViews, public ::testing::WithParamInterface<Strip> {};

}  // namespace

// A bottom strip: the icons share it with equal gaps at both ends and between them, each slot
// shows its own entry, and a slot whose picture is missing stays empty without moving the others.
TEST_P(BannerStrip, IconsShareTheStripWithEqualGapsAndEachSlotShowsItsOwnEntry) {
    const Strip& strip = GetParam();
    Start(strip.slots, strip.banners, 0);
    if (strip.missing >= 0) {
        const auto name = CrossPromoUtils::SafeFileName(
            promo.server.Url("/pics/b" + std::to_string(strip.missing) + ".png"));
        ASSERT_TRUE(name.has_value());
        // remove returns false when there was no such file, so this also proves that the picture
        // had been cached.
        ASSERT_TRUE(std::filesystem::remove(CrossPromoUtils::Folder(promo.world.Rt()) / *name));
        // The icons were set up while the picture was still there, so they must be refreshed to
        // notice that it is gone.
        banner->RefreshIcons();
    }
    // The strip spans its canvas and keeps the horizontal offsets of its scene.
    const float L = Find("Engine/Promo/Canvas/Banner")->Rect().Size().x;
    ASSERT_GT(L, 0.0f);
    // An entry with a missing picture still counts here, which is why the other icons keep their
    // places.
    const int n = std::min(strip.slots, strip.banners);
    const float s = 80.0f;
    // With L = 1000 and two icons the gap is (1000 - 160) / 3 = 280, which puts the centres at
    // -180 and 180 from the middle of the strip.
    const float g = (L - static_cast<float>(n) * s) / static_cast<float>(n + 1);
    for (int i = 0; i < strip.slots; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(Slot(i)->IsActiveSelf(), strip.shown[static_cast<size_t>(i)]);
        if (!strip.shown[static_cast<size_t>(i)]) {
            continue;
        }
        EXPECT_EQ(PictureWidth("Engine/Promo/Canvas/Banner/Slot" + std::to_string(i)), 8.0f + i)
            << "slot i shows entry i";
        const Vector2 at = Slot(i)->Rect().AnchoredPosition();
        EXPECT_NEAR(at.x, g + s / 2 + static_cast<float>(i) * (s + g) - L / 2, 1e-3f);
        // The scene's offset of 5 and half the slot's height of 60, counted up from a bottom edge
        // 50 below the middle, give -15.
        EXPECT_NEAR(at.y, 5.0f + 30.0f - 50.0f, 1e-3f) << "offset above the bottom edge";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Strips, BannerStrip,
    ::testing::Values(Strip{"four slots two entries", 4, 2, -1, {true, true, false, false}},
                      Strip{"more entries than slots", 2, 3, -1, {true, true}},
                      Strip{"a picture missing", 4, 3, 1, {true, false, true, false}}),
    [](const ::testing::TestParamInfo<Strip>& p) {
        // GoogleTest allows only letters, digits and underscores in these names, so "a picture
        // missing" becomes a_picture_missing. The cast keeps isalnum defined for negative chars.
        std::string name;
        for (const char c : std::string(p.param.why)) {
            name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        }
        return name;
    });

TEST_F(PromotionViews, ADelayedShowIsNotHurriedAndTheStripSlidesInFromBeyondItsEdge) {
    Start(2, 2, 0);
    Node* node = Find("Engine/Promo/Canvas/Banner");
    banner->Hide();
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_EQ(node->Rect().AnchoredPosition(), banner->HidePos());
    EXPECT_EQ(banner->HidePos(), banner->ShowPos() + Vector2(0, -100)) << "hidden below the bottom edge";

    // In frames the delay is 160. The waits reach frame 64, where the second Show comes, then 157,
    // just short of it, then 163, with the strip on its way, and 176, about half a second after
    // the delay, when it must have arrived.
    banner->Show(5);
    Wait(2.0f);
    banner->Show(0);
    EXPECT_FALSE(banner->IsVisible()) << "a show already waiting is not brought forward";
    Wait(2.9f);
    EXPECT_FALSE(banner->IsVisible());
    Wait(0.2f);
    ASSERT_TRUE(banner->IsVisible());
    EXPECT_LT(node->Rect().AnchoredPosition().y, banner->ShowPos().y) << "still on its way in";
    Wait(0.4f);
    EXPECT_EQ(node->Rect().AnchoredPosition(), banner->ShowPos());
}

TEST_F(PromotionViews, ThePopupShowsItsPicturesInTurnAndItsPictureOpensItsLinkBehindTheGrownUpCheck) {
    Start(1, 1, 2);
    const std::string picture = "Engine/Promo/Canvas/Popup/Picture";
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_EQ(PictureWidth(picture), 30.0f) << "the first popup first";

    // The close button sits in the picture's top-left corner, five scaled units in.
    const Node* close = Find("Engine/Promo/Canvas/Popup/Close");
    EXPECT_EQ(close->Rect().LocalScale(), Vector2(2, 2));
    // At scale 2 the 300 by 200 picture reaches 300 left of and 200 above its centre, and five
    // units inwards become 10, so the button sits at (-290, 190).
    EXPECT_EQ(close->Rect().AnchoredPosition(), Vector2(10 - 300, 200 - 10));

    popup->Show(0);
    Wait(0.3f);
    ASSERT_TRUE(popup->IsVisible());
    promo.world.Tap(close->Rect().WorldPosition());
    promo.world.Step(1, kDt);
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_EQ(PictureWidth(picture), 31.0f) << "closing prepares the next picture";

    popup->Show(0);
    Wait(0.3f);
    // No gate before the tap proves that it is the tap that brings it up.
    EXPECT_EQ(promo.world.Rt().Links().Gate(), nullptr);
    // 100 to the right of the centre is still on the picture, which reaches 300 to each side, and
    // far from the close button on the left.
    promo.world.Tap(Find(picture)->Rect().WorldPosition() + Vector2(100, 0));
    promo.world.Step(1, kDt);
    EXPECT_NE(promo.world.Rt().Links().Gate(), nullptr) << "the link waits behind the grown-up check";
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_EQ(PictureWidth(picture), 30.0f) << "after the last picture the first comes again";
}
