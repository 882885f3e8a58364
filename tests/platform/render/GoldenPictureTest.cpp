/*
 * Draws one scene that mixes the main kinds of drawing and compares the result with a stored
 * picture, then checks that drawing is repeatable to the byte. Both tests build the scene with the
 * same function, so a change to it alters the stored picture's subject as well. Positions are in
 * layout units from the parent's centre, y up.
 */
#include <gtest/gtest.h>

#include "platform/render/RenderScene.h"
#include "testkit/ImageCompare.h"

using namespace Vantry::Platform;
using Scour::Testing::MatchesGolden;
using Scour::Testing::RenderScene;

namespace {

// A little of everything: panels, sprites, a turned card, a faded group, a masked strip and text.
void BuildMixedScene(RenderScene& s) {
    Node* panel = RenderScene::Box(s.canvas, "Panel", {0, -20}, {600, 320}, {0.99f, 0.97f, 0.9f, 1});
    Node* title = RenderScene::Add(panel, "Title", {0, 130}, {560, 50});
    Text& t = title->AddText();
    t.SetString("Clean the bath!");
    t.SetFontSize(36);
    t.SetBold(true);
    t.SetColor({0.2f, 0.25f, 0.5f, 1});
    Node* disc = RenderScene::Box(panel, "Disc", {-200, 20}, {128, 128}, Color::White());
    disc->GetImage()->SetSprite(s.GetSprite("sprites/test/disc"));
    Node* card = RenderScene::Box(panel, "Card", {-30, 20}, {120, 80}, {0.3f, 0.7f, 0.4f, 1});
    card->Rect().SetLocalRotation(20);
    // A child of the turned card, so it must turn with it though it has no rotation of its own.
    Node* quads = RenderScene::Box(card, "Quads", {0, 0}, {60, 60}, Color::White());
    quads->GetImage()->SetSprite(s.GetSprite("sprites/test/quadrants"));
    Node* faded = RenderScene::Add(panel, "Faded", {150, 20}, {160, 160});
    // The two boxes below overlap, which shows whether the group is faded as a whole or box by
    // box.
    faded->AddGroupAlpha().SetAlpha(0.4f);
    RenderScene::Box(faded, "Back", {0, 0}, {160, 160}, {0.9f, 0.2f, 0.2f, 1});
    RenderScene::Box(faded, "Front", {30, -30}, {80, 80}, {0.1f, 0.1f, 0.8f, 1});
    Node* strip = RenderScene::Box(panel, "Strip", {0, -100}, {400, 60}, {0.85f, 0.85f, 0.95f, 1});
    strip->AddMask();
    // 700 wide and centred at -40, it reaches from -390 to 310, past the strip's -200 to 200 on
    // both sides.
    Node* words = RenderScene::Add(strip, "Words", {-40, 0}, {700, 60});
    Text& w = words->AddText();
    w.SetString("a long line that the mask cuts at both ends");
    w.SetFontSize(28);
    w.SetColor({0.1f, 0.1f, 0.1f, 1});
    // As large as the panel, so the lower right alignment puts the text in the panel's own corner.
    Node* corner = RenderScene::Add(panel, "Corner", {0, 0}, {600, 320});
    Text& c = corner->AddText();
    c.SetString("Lower right");
    c.SetFontSize(20);
    c.SetAlign(TextAlign::LowerRight);
    c.SetColor({0.5f, 0.1f, 0.5f, 1});
}

}  // namespace

TEST(GoldenPicture, MixedSceneLooksAsBefore) {
    RenderScene s;
    BuildMixedScene(s);
    EXPECT_TRUE(MatchesGolden(s.Shot(), "mixed_scene"));
}

TEST(GoldenPicture, TheSamePictureTwiceIsTheSamePixels) {
    RenderScene a;
    BuildMixedScene(a);
    RenderScene b;
    BuildMixedScene(b);
    const Picture first = a.Shot();
    // The second shot of the same scene shows that drawing leaves nothing behind that changes the
    // next picture; the other scene shows that a fresh world draws alike.
    EXPECT_EQ(first.Bytes(), a.Shot().Bytes());
    EXPECT_EQ(first.Bytes(), b.Shot().Bytes());
}
