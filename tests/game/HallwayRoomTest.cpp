/*
 * Plays the hallway room from start to finish without a screen, with the taps and drags a child
 * would make, and checks what is counted, shown, heard and saved. Visit owns one running game and
 * keeps the finger's place between calls, so a press comes first, then the moves, then the lift,
 * with at least one frame after each. The fixture gives each test its own data folder and a first
 * Visit on it. Destroying that Visit and making another on the same folder is how a test closes
 * the game and starts it again.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/VantryEngine.h"
#include "game/GameBehaviours.h"
#include "game/LobbyDoors.h"
#include "game/ScourHintHand.h"
#include "platform/GroupAlpha.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/headless/HeadlessBackend.h"
#include "pretend/PtdGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/effects/PtdParticleController.h"
#include "pretend/input/PtdDragCol.h"
#include "pretend/input/PtdDragCounter.h"
#include "pretend/input/PtdDragCounterReceiver.h"
#include "pretend/input/PtdDragStay.h"
#include "pretend/input/PtdTappable.h"
#include "pretend/logic/PtdCounter.h"
#include "pretend/logic/PtdSelection.h"
#include "pretend/logic/PtdSequential.h"
#include "testkit/HeadlessWorld.h"
#include "tween/CTweenChainer.h"

using namespace Vantry;
using Platform::Node;
using Platform::Vector2;
using Scour::Testing::HeadlessWorld;

namespace {

// Sixty-four frames make one second, so 32 frames are half a second and 6 * 64 are six.
constexpr float kDt = 1.0f / 64.0f;
const std::string kRoom = "Canvas/Room/";
// The same strings serve as object ids for Comp and At and as node paths for Alpha, and the hint
// test relies on how many there are.
const std::vector<std::string> kPrints = {"Print1", "Print2", "Print3"};
const std::vector<std::string> kSmudges = {"Smudge1", "Smudge2", "Smudge3"};
// Each shoe and the rack slot it belongs in.
const std::vector<std::pair<std::string, std::string>> kShoes = {{"RedL", "Rack/SlotRedL"},
                                                                 {"RedR", "Rack/SlotRedR"},
                                                                 {"GreenL", "Rack/SlotGreenL"},
                                                                 {"GreenR", "Rack/SlotGreenR"}};

// One run of the game on a data folder that outlives it, entered the way a child comes in: menu, story,
// lobby, hallway door.
class Visit {
public:
    explicit Visit(const std::filesystem::path& folder, Vector2 screen = {1280, 800})
        : world(screen, {}, folder) {
        Ostrel::Cleaning::RegisterAllBehaviours(world.Rt().Registry());
        std::string error;
        // An ASSERT macro cannot be used in a constructor. One that fails inside a helper such as
        // TapNode leaves only that helper, and the visit goes on.
        EXPECT_TRUE(world.Rt().Boot(&error)) << error;
        world.Step(1, kDt);
        TapNode("Canvas/Play");
        TapNode("Canvas/Story");
        EnterFromLobby();
    }

    void TapNode(const std::string& path) {
        Node* node = world.GetStage().Find(path);
        ASSERT_NE(node, nullptr) << path;
        world.Tap(node->Rect().WorldPosition());
        world.Step(1, kDt);
    }
    void EnterFromLobby() {
        // The scene is checked on both sides of the door, so a tap that led elsewhere fails here
        // and not in later lookups.
        ASSERT_EQ(world.Rt().Scenes().ActiveName(), "Lobby");
        ASSERT_TRUE(Scour::Testing::OpenLobbyDoor(world, "Hallway", kDt));
        ASSERT_EQ(world.Rt().Scenes().ActiveName(), "Hallway");
        world.Step(1, kDt);
    }
    void GoToLobby() {
        TapNode(kRoom + "Home");
        world.Step(1, kDt);
        ASSERT_EQ(world.Rt().Scenes().ActiveName(), "Lobby");
    }

    Node* Find(const std::string& path) { return world.GetStage().Find(kRoom + path); }
    Pretend::PtdGameController* Game() {
        Node* game = world.GetStage().Find("Canvas/Game");
        return game != nullptr ? game->GetBehaviour<Pretend::PtdGameController>() : nullptr;
    }
    // Takes an object id, where Find takes a node path. Game() is used unchecked, so a scene with
    // a game controller has to be on stage.
    Pretend::PtdObject* Obj(const std::string& id) { return Game()->GetObjectById(id); }
    template <class T>
    T* Comp(const std::string& id) {
        Pretend::PtdObject* obj = Obj(id);
        // Null when the object or the component is missing. Callers here use the result at once,
        // so id and type have to match the scene.
        return obj != nullptr ? obj->ComponentSystem().GetComponent<T>() : nullptr;
    }
    Vector2 At(const std::string& id) { return Obj(id)->RootTransform().WorldPosition(); }
    Vector2 NodeAt(const std::string& path) { return Find(path)->Rect().WorldPosition(); }
    int Done() { return Comp<Pretend::PtdCounter>("Cleaning")->Current(); }
    float Alpha(const std::string& path) { return Find(path)->GetImage()->Alpha(); }
    std::string SpriteOf(const std::string& path) {
        const Platform::Sprite* s = Find(path)->GetImage()->GetSprite();
        return s != nullptr ? s->Path() : "";
    }
    bool Playing(const std::string& sound) {
        return Core::VantryEngine::Instance()
            ->GetSystem<Audio::AudioSystem>()
            ->GetManager<Audio::SfxManager>()
            ->IsSoundPlaying(sound);
    }

    // A finger that stays down: on a thing, moved in steps, lifted.
    void Press(Vector2 at) {
        // The press ends with a first move of ten units. Carry makes up for that offset, because
        // it measures from where the thing is and not from the finger.
        m_finger = at;
        world.Backend().Down(m_finger);
        world.Step(1, kDt);
        MoveBy({10, 0});
    }
    void MoveBy(Vector2 by) {
        m_finger += by;
        world.Backend().Move(m_finger);
        world.Step(1, kDt);
    }
    // Moves the held thing `id` so that its centre comes to `screen`, in a few steps.
    void Carry(const std::string& id, Vector2 screen) {
        // Each pass measures what is left and moves by a quarter, a third, a half and then all of
        // it. A thing 120 units away that follows the finger exactly goes 30, then 90 / 3 = 30, 60
        // / 2 = 30 and 30 / 1 = 30. If it lags on the way, the last pass still asks for the whole
        // remainder.
        for (int i = 0; i < 4; ++i) {
            MoveBy((screen - At(id)) * (1.0f / static_cast<float>(4 - i)));
        }
    }
    // The sign turns before the move, so the calls go -3, +3, -3 and so on, and the finger stays
    // within three units of where the rubbing began. The sign carries over to the next rub.
    void Jiggle() { MoveBy({(m_jiggle = -m_jiggle), 0}); }
    void Lift() {
        world.Backend().Up(m_finger);
        world.Step(1, kDt);
    }

    // Rubs `spot` with the tool until its last rub is over.
    void RubClean(const std::string& tool, const std::string& spot) {
        Press(At(tool));
        Carry(tool, At(spot));
        auto* receiver = Comp<Pretend::PtdDragCounterReceiver>(spot);
        // Four hundred frames are 6.25 seconds. The limit makes a spot that never finishes fail
        // the check below instead of looping for ever; a spot finished during the carry needs no
        // jiggling.
        for (int frame = 0; frame < 400 && !receiver->IsDone(); ++frame) {
            Jiggle();
        }
        EXPECT_TRUE(receiver->IsDone()) << spot;
        Lift();
        world.Step(30, kDt);
    }
    // Carries `id` onto the place `path` and lets go there.
    void PutOn(const std::string& id, const std::string& path, int settle = 30) {
        // The default settle of 30 frames lets the thing come to rest. A caller that wants to see
        // what happens right at the drop passes a smaller number.
        Press(At(id));
        Carry(id, NodeAt(path));
        Lift();
        world.Step(settle, kDt);
    }
    // Sweeps the duster over the frame until the frame has had all its dusting. True when the dust then
    // flew off the frame.
    bool DustFrame() {
        Press(At("Duster"));
        Carry("Duster", At("Frame"));
        auto* duster = Comp<Pretend::PtdDragStay>("Duster");
        // The duster's own counter ends the loop. The limit of 400 frames bounds it when the
        // counter does not get there, as it may not on a frame that is already dusted.
        for (int frame = 0; frame < 400 && duster->Counter() < duster->m_maxCount; ++frame) {
            Jiggle();
        }
        // Read before the lift and the long wait, since the burst may be over 120 frames later.
        const bool flew =
            Find("Frame/DustCloud")->GetBehaviour<Pretend::PtdParticleController>()->IsAnimated();
        Lift();
        // Let go, it drops to the floor.
        world.Step(120, kDt);
        return flew;
    }
    void TapThing(Vector2 at, int frames = 30) {
        world.Tap(at);
        world.Step(frames, kDt);
    }
    // Taps the page on show until the book has gone past its last page.
    void ReadBook() {
        auto* book = Comp<Pretend::PtdSequential>("Book");
        // Index reads 0, 1, 2 and 3 before the four taps and 4 after the last. The book therefore
        // has to stand at its first page when this is called.
        for (int page = 0; page < 4; ++page) {
            ASSERT_NE(book->Current(), nullptr);
            ASSERT_EQ(book->Index(), page);
            TapThing(At("Book"));
        }
        EXPECT_EQ(book->Index(), 4);
    }
    // The palette item that shows `picture`.
    Vector2 PaletteItem(const std::string& picture) {
        for (const auto& [name, item] : Comp<Pretend::PtdSelection>("Row")->Items()) {
            if (name == picture) {
                return item->Rect().WorldPosition();
            }
        }
        ADD_FAILURE() << "no " << picture << " in the palette";
        return {};
    }

    HeadlessWorld world;

private:
    Vector2 m_finger;
    float m_jiggle = 3.0f;
};

class HallwayRoom : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() /
                   ("scour-hallway-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The process id and the test name keep test runs apart; a folder left by an earlier
        // process with the same id goes before the game can load it.
        std::filesystem::remove_all(m_folder);
        run = std::make_unique<Visit>(m_folder);
    }
    void TearDown() override {
        // The game is closed before its folder goes. With an error code passed in, remove_all does
        // not throw when the file system refuses.
        run.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    std::string FileText(const std::string& name) const {
        std::ifstream in(m_folder / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static const char* PictureFolder() { return std::getenv("SCOUR_SCREENSHOT_DIR"); }
    static void SavePicture(Visit& visit, const std::string& name) {
        std::string error;
        EXPECT_TRUE(visit.world.SavePictureIfAsked(name, &error)) << error;
    }
    // The hallway as this test's data folder holds it, on a wide phone too; this test's run ends first.
    void SavePictures(const std::string& state) {
        // Without SCOUR_SCREENSHOT_DIR this does nothing. With it, run is left null and references
        // to the old Visit are dead, so callers do this last or make a new Visit afterwards.
        if (PictureFolder() == nullptr) {
            return;
        }
        run.reset();
        for (const Vector2 screen : {Vector2(1280, 800), Vector2(2340, 1080)}) {
            Visit visit(m_folder, screen);
            visit.world.Step(40, kDt);  // the book's first page has opened
            SavePicture(visit, "hallway-" + state + "-" + std::to_string(static_cast<int>(screen.x)) + "x" +
                                   std::to_string(static_cast<int>(screen.y)) + ".png");
        }
    }

    std::filesystem::path m_folder;
    std::unique_ptr<Visit> run;
};

}  // namespace

TEST_F(HallwayRoom, EveryThingDoneCountsOnceAndTheCleanHallwayIsRecordedAndSparklesInTheLobby) {
    Visit& r = *run;
    int done = 0;
    auto expectDone = [&](int more, const std::string& what) {
        done += more;
        EXPECT_EQ(r.Done(), done) << what;
    };

    // A tool picked up to rub throws water (the brush) or raises dust (the cloth, the duster).
    for (const auto& [tool, effect] : std::vector<std::pair<std::string, std::string>>{
             {"Brush", "Brush/Splash"}, {"Cloth", "Cloth/Dust"}, {"Duster", "Duster/Dust"}}) {
        auto* particles = r.Find(effect)->GetBehaviour<Pretend::PtdParticleController>();
        EXPECT_FALSE(particles->IsAnimated()) << effect;
        r.Press(r.At(tool));
        EXPECT_TRUE(particles->IsAnimated()) << effect;
        r.Lift();
        r.world.Step(60, kDt);
    }
    // A tool over two spots at once rubs both: what counts is each spot cleaned once.
    auto cleaned = [&](const std::vector<std::string>& spots) {
        // If rubbing Print1 also finishes Print2, this gives 2 and the counter must show 2 as
        // well. Print2 is then not rubbed again below, and only its look is checked.
        int n = 0;
        for (const std::string& spot : spots) {
            n += r.Comp<Pretend::PtdDragCounterReceiver>(spot)->IsDone() ? 1 : 0;
        }
        return n;
    };
    for (const std::string& print : kPrints) {
        if (!r.Comp<Pretend::PtdDragCounterReceiver>(print)->IsDone()) {
            r.RubClean("Brush", print);
        }
        EXPECT_LT(r.Alpha(print), 0.01f) << print;
        EXPECT_EQ(r.Done(), cleaned(kPrints)) << print;
    }
    for (const std::string& smudge : kSmudges) {
        if (!r.Comp<Pretend::PtdDragCounterReceiver>(smudge)->IsDone()) {
            r.RubClean("Cloth", smudge);
        }
        EXPECT_LT(r.Alpha(smudge), 0.01f) << smudge;
        EXPECT_EQ(r.Done(), 3 + cleaned(kSmudges)) << smudge;
    }
    // Brings the tally up to the three prints and three smudges, which were checked without
    // expectDone.
    done = 6;

    EXPECT_TRUE(r.DustFrame()) << "the dust flies off the frame";
    EXPECT_LT(r.Alpha("Frame/FrameDust"), 0.01f);
    expectDone(1, "the frame dusted");

    const Vector2 slot = r.NodeAt("Pegs/CoatSpot");
    r.PutOn("Coat", "Pegs/CoatSpot");
    EXPECT_EQ(r.Obj("Coat")->Parent(), r.Obj("Pegs"));
    EXPECT_LT((r.At("Coat") - slot).Length(), 0.5f) << "hangs straight from its peg";
    EXPECT_NEAR(r.Obj("Coat")->RootTransform().LocalRotation(), 0.0f, 1e-3f);
    expectDone(1, "the coat");
    r.PutOn("Hat", "Pegs/HatSpot");
    expectDone(1, "the hat");
    for (const auto& [shoe, place] : kShoes) {
        r.PutOn(shoe, place);
        EXPECT_LT((r.At(shoe) - r.NodeAt(place)).Length(), 0.5f) << shoe;
        EXPECT_EQ(r.Obj(shoe)->Parent(), r.Obj("Rack")) << shoe;
        expectDone(1, shoe);
    }

    r.TapThing(r.At("LampShade"), 60);
    EXPECT_NEAR(r.Find("LampShade")->Rect().LocalRotation(), 0.0f, 1e-3f);
    EXPECT_EQ(r.SpriteOf("LampLight"), "sprites/hallway/light_on");
    expectDone(1, "the lamp");

    r.ReadBook();
    EXPECT_GT(r.Alpha("Book/BookStar"), 0.99f) << "a star for a book read to its end";
    expectDone(1, "the book");

    EXPECT_FALSE(r.Find("Confetti/Burst")->GetBehaviour<Pretend::PtdParticleController>()->IsAnimated());
    r.TapThing(r.PaletteItem("pic_boat"), 10);
    EXPECT_EQ(r.SpriteOf("Frame/Picture"), "sprites/hallway/pictures/pic_boat");
    expectDone(1, "the picture");
    // Prints and smudges make 6, the frame 7, the coat 8, the hat 9, the four shoes 13, the lamp
    // 14, the book 15 and the picture 16.
    EXPECT_EQ(done, 16);
    EXPECT_TRUE(r.Find("Confetti/Burst")->GetBehaviour<Pretend::PtdParticleController>()->IsAnimated());
    EXPECT_TRUE(r.Playing("fanfare"));
    // Read while the game still runs, so the record has to be on disk soon after the last job and
    // not only on leaving. The quotes are part of the search, so the name must stand as a whole
    // string.
    EXPECT_NE(FileText("cleaning.txt").find("\"hallway\""), std::string::npos) << FileText("cleaning.txt");
    r.world.Step(90, kDt);
    SavePicture(r, "hallway-confetti-1280x800.png");

    // Played with again, nothing is counted twice.
    r.TapThing(r.PaletteItem("pic_sun"), 10);
    EXPECT_EQ(r.SpriteOf("Frame/Picture"), "sprites/hallway/pictures/pic_sun");
    r.TapThing(r.At("LampShade"), 60);
    EXPECT_EQ(r.Done(), 16);

    r.GoToLobby();
    EXPECT_TRUE(r.world.GetStage().Find(Scour::Testing::LobbyDoor("Hallway") + "/Sparkle")->IsActiveSelf());
    r.EnterFromLobby();
    EXPECT_LT(r.Alpha("BrushGlow"), 0.01f) << "its work done, the brush glows no more";
    EXPECT_LT(r.Find("Hints")->GetGroupAlpha()->Alpha(), 0.01f) << "a clean hallway shows no hints";
    for (const char* tool : {"Brush", "Cloth"}) {
        // Compared exactly and not within a tolerance: the tool has to be set back to its origin,
        // not merely end up close to it.
        EXPECT_EQ(r.Obj(tool)->RootTransform().AnchoredPosition(),
                  r.Comp<Pretend::PtdDragCounter>(tool)->OriginPos())
            << tool << " is back home, not left on its last spot";
    }
    // Has to come last: when pictures are asked for, it destroys the Visit that r refers to.
    SavePictures("clean");
}

namespace {

// How a child leaves a half-done hallway and finds it again.
struct Away {
    const char* name;
    // True when the game is closed and started again; false when the child goes to the lobby and back.
    bool restart;
};

}  // namespace

TEST_F(HallwayRoom, AHalfDoneHallwayIsAsItWasLeftAfterGoingOutAndAfterARestart) {
    for (const Away away : {Away{"to the lobby and back", false}, Away{"closed and started again", true}}) {
        SCOPED_TRACE(away.name);
        // Both cases start from an empty folder, or the second would load what the first saved.
        // The game is closed before its folder is removed.
        run.reset();
        std::filesystem::remove_all(m_folder);
        run = std::make_unique<Visit>(m_folder);
        Visit& r = *run;

        // The nearest print clean, and a rub on the farthest (and on the one between, brushed on the way).
        r.RubClean("Brush", "Print3");
        r.Press(r.At("Brush"));
        r.Carry("Brush", r.At("Print1"));
        auto* far = r.Comp<Pretend::PtdDragCounterReceiver>("Print1");
        // Stops at the first rub that counts, which leaves a print that is begun but not clean.
        for (int frame = 0; frame < 200 && far->Counter() == 0; ++frame) {
            r.Jiggle();
        }
        // Takes the brush 300 units away before letting go, so that no further rub lands; the
        // check below needs exactly one.
        r.MoveBy({0, 300});
        r.Lift();
        r.world.Step(60, kDt);
        ASSERT_EQ(far->Counter(), 1);
        std::vector<int> rubs;
        std::vector<float> looks;
        for (const std::string& print : kPrints) {
            rubs.push_back(r.Comp<Pretend::PtdDragCounterReceiver>(print)->Counter());
            looks.push_back(r.Alpha(print));
        }
        r.PutOn("Coat", "Pegs/CoatSpot");
        r.PutOn("RedL", "Rack/SlotRedL");
        r.TapThing(r.At("LampShade"), 60);
        r.TapThing(r.PaletteItem("pic_sun"), 10);
        r.DustFrame();
        const Vector2 dusterLeft = r.Obj("Duster")->RootTransform().AnchoredPosition();
        r.ReadBook();
        const Vector2 hat = r.At("Hat");
        const Vector2 coat = r.At("Coat");
        const Vector2 shoe = r.At("RedL");
        const int done = r.Done();
        // Print3, the coat, the red shoe, the lamp, the picture, the frame and the book make 7.
        // Prints that were only begun must not count.
        ASSERT_EQ(done, 7);
        if (!away.restart) {
            SavePicture(r, "hallway-half-1280x800.png");
        }

        if (away.restart) {
            Platform::InputEvent quit;
            quit.type = Platform::InputEvent::Type::Quit;
            // The quit is an event and needs a frame to be taken in. Destroying the Visit and
            // making one on the same folder then leaves the saved files as the only thing carried
            // over.
            r.world.Backend().Queue(quit);
            r.world.Step(1, kDt);
            ASSERT_TRUE(r.world.Rt().QuitRequested());
            run.reset();
            run = std::make_unique<Visit>(m_folder);
        } else {
            r.GoToLobby();
            r.EnterFromLobby();
        }
        // After a restart r refers to a destroyed Visit, so the checks go through a new reference.
        // After the lobby it is still the same object.
        Visit& back = *run;
        back.world.Step(2, kDt);

        EXPECT_EQ(back.Done(), done);
        EXPECT_FALSE(back.Comp<Pretend::PtdDragCounterReceiver>("Print3")->IsActive()) << "clean for good";
        for (size_t i = 0; i < kPrints.size(); ++i) {
            EXPECT_EQ(back.Comp<Pretend::PtdDragCounterReceiver>(kPrints[i])->Counter(), rubs[i])
                << kPrints[i];
            EXPECT_NEAR(back.Alpha(kPrints[i]), looks[i], 0.02f)
                << kPrints[i] << " looks as rubbed as it was";
        }

        EXPECT_EQ(back.Obj("Coat")->Parent(), back.Obj("Pegs"));
        EXPECT_LT((back.At("Coat") - coat).Length(), 1.0f);
        EXPECT_EQ(back.Obj("RedL")->Parent(), back.Obj("Rack"));
        EXPECT_LT((back.At("RedL") - shoe).Length(), 1.0f);
        EXPECT_LT((back.At("Hat") - hat).Length(), 1.0f) << "the hat still lies where it was";
        EXPECT_GT(back.Alpha("BrushGlow"), 0.99f) << "the brush has prints left to scrub";
        EXPECT_LT((back.Obj("Duster")->RootTransform().AnchoredPosition() - dusterLeft).Length(), 1.0f)
            << "the duster lies where it dropped (saved in whole units)";

        EXPECT_NEAR(back.Find("LampShade")->Rect().LocalRotation(), 0.0f, 1e-3f) << "the lamp stays straight";
        EXPECT_NEAR(back.Find("LampShadow")->Rect().WorldRotation(), 0.0f, 1e-3f);
        EXPECT_EQ(back.SpriteOf("LampShade"), "sprites/hallway/shade_on");
        EXPECT_EQ(back.SpriteOf("LampLight"), "sprites/hallway/light_on");
        EXPECT_EQ(back.SpriteOf("Frame/Picture"), "sprites/hallway/pictures/pic_sun");
        EXPECT_LT(back.Alpha("Frame/FrameDust"), 0.01f);
        EXPECT_GT(back.Alpha("Book/BookStar"), 0.99f);
        EXPECT_FALSE(back.Playing("hall_ding")) << "the picture comes back without its sound";
        EXPECT_FALSE(back.Obj("Row")->Tweener().IsTweenPlaying("call")) << "the frame has its picture";

        // What was done counts no more, and what was not still does.
        back.PutOn("Coat", "Pegs/CoatSpot");
        back.DustFrame();
        back.ReadBook();
        back.TapThing(back.PaletteItem("pic_boat"), 10);
        back.TapThing(back.At("LampShade"), 60);
        EXPECT_EQ(back.Done(), done);
        back.PutOn("Hat", "Pegs/HatSpot");
        EXPECT_EQ(back.Done(), done + 1);
    }
}

TEST_F(HallwayRoom, TheLampShadowTurnsWithTheShadeInEveryFrameOfItsSwing) {
    Visit& r = *run;
    Node* shade = r.Find("LampShade");
    Node* shadow = r.Find("LampShadow");
    EXPECT_NEAR(shade->Rect().WorldRotation(), 26.0f, 1e-3f) << "crooked to begin with";
    EXPECT_NEAR(shadow->Rect().WorldRotation(), 26.0f, 1e-3f);
    // Tap 0 puts the light on, tap 1 off and tap 2 on again, which is what tap % 2 stands for
    // below. Only the first tap finds the shade crooked; the others start upright and must still
    // swing past 5 on both sides.
    for (int tap = 0; tap < 3; ++tap) {
        r.world.Tap(r.At("LampShade"));
        float lowest = 360.0f;
        float highest = -360.0f;
        for (int frame = 0; frame < 60; ++frame) {
            r.world.Step(1, kDt);
            const float angle = shade->Rect().WorldRotation();
            lowest = std::min(lowest, angle);
            highest = std::max(highest, angle);
            // Checked in the same frame in which the shade is read, so a shadow that follows one
            // frame late fails while the lamp moves.
            ASSERT_NEAR(shadow->Rect().WorldRotation(), angle, 1e-3f) << "tap " << tap << " frame " << frame;
        }
        EXPECT_LT(lowest, -5.0f) << "it swings both ways";
        EXPECT_GT(highest, 5.0f);
        EXPECT_NEAR(shade->Rect().WorldRotation(), 0.0f, 1e-3f) << "and comes to rest upright";
        // The light goes on and off with the taps.
        EXPECT_EQ(r.SpriteOf("LampLight"),
                  tap % 2 == 0 ? "sprites/hallway/light_on" : "sprites/hallway/light_off");
    }
    EXPECT_EQ(r.Done(), 1) << "straightened once";
}

TEST_F(HallwayRoom, ThePicturesLieApartInTheirBoxAndATapPicksTheNearestOrNothing) {
    Visit& r = *run;
    const auto& items = r.Comp<Pretend::PtdSelection>("Row")->Items();
    ASSERT_EQ(items.size(), 3u);
    const Vector2 box = r.NodeAt("Pictures");
    const Vector2 boxSize = r.Find("Pictures")->Rect().Size();
    for (size_t i = 0; i < items.size(); ++i) {
        const Vector2 at = items[i].second->Rect().WorldPosition();
        EXPECT_LT(std::abs(at.x - box.x), boxSize.x / 2) << items[i].first << " inside its box";
        if (i > 0) {
            // The difference keeps its sign, so the items have to be listed from left to right as
            // well as lie 70 apart.
            EXPECT_GE(at.x - items[i - 1].second->Rect().WorldPosition().x, 70.0f) << "a finger apart";
        }
    }
    EXPECT_EQ(r.SpriteOf("Frame/Picture"), "sprites/hallway/canvas_blank");
    EXPECT_TRUE(r.Obj("Row")->Tweener().IsTweenPlaying("call"))
        << "an empty frame: the box of pictures calls";
    struct Pick {
        Vector2 offset;  // from the item's centre
        const char* picture;
        const char* shown;
    };
    // The offsets stay close to the item's own centre. A tap at (-20, 10) is about 22 from it,
    // while a neighbour 70 to the left is still at least 50 away, so which item is nearest is not
    // in doubt.
    const Pick picks[] = {
        {{0, 0}, "pic_house", "pic_house"},
        {{-20, 10}, "pic_sun", "pic_sun"},
        {{15, -12}, "pic_boat", "pic_boat"},
    };
    for (const Pick& p : picks) {
        r.TapThing(r.PaletteItem(p.picture) + p.offset, 10);
        EXPECT_EQ(r.SpriteOf("Frame/Picture"), std::string("sprites/hallway/pictures/") + p.shown)
            << p.picture;
    }
    EXPECT_EQ(r.Done(), 1) << "a picture for the frame counts once";
}

TEST_F(HallwayRoom, AShoeLetGoAnywhereButItsOwnPlaceGoesBackToWhereItLay) {
    Visit& r = *run;
    const Vector2 lay = r.At("RedL");
    struct Drop {
        const char* why;
        std::string place;
        Vector2 via;  // the finger goes there first (over the rack from above); zero for straight there
    };
    const Drop drops[] = {{"another shoe's place, reached from above", "Rack/SlotGreenR", {450, 400}},
                          {"the coat's peg", "Pegs/CoatSpot", {}},
                          {"the rug", "Rug", {}}};
    for (const Drop& d : drops) {
        r.Press(r.At("RedL"));
        if (d.via != Vector2()) {
            r.Carry("RedL", d.via);
        }
        r.Carry("RedL", r.NodeAt(d.place));
        r.Lift();
        r.world.Step(40, kDt);
        EXPECT_LT((r.At("RedL") - lay).Length(), 0.5f) << d.why;
        EXPECT_EQ(r.Obj("RedL")->Parent(), nullptr) << d.why;
    }
    EXPECT_EQ(r.Done(), 0);
    // Only one frame passes here, so the sound is looked for while it still plays. The 30 frames
    // after it let the shoe come to rest.
    r.PutOn("RedL", "Rack/SlotRedL", 1);
    EXPECT_TRUE(r.Playing("hall_clack"));
    r.world.Step(30, kDt);
    EXPECT_EQ(r.Obj("RedL")->Parent(), r.Obj("Rack"));
    EXPECT_EQ(r.Done(), 1);
}

TEST_F(HallwayRoom, AfterAWhileWithoutATouchAHandShowsWhatIsStillToDo) {
    // SavePictures ends the run, so a new Visit has to be made before r refers to it. Nothing was
    // cleaned for the pictures, so the room is still dirty.
    if (PictureFolder() != nullptr) {
        SavePictures("dirty");
        run = std::make_unique<Visit>(m_folder);
    }
    Visit& r = *run;
    auto* hand = r.Find("Hints/HintHand")->GetBehaviour<Ostrel::Cleaning::ScourHintHand>();
    ASSERT_NE(hand, nullptr);
    r.world.Step(32, kDt);
    EXPECT_FALSE(hand->IsShowing()) << "not at once";
    r.world.Step(6 * 64, kDt);
    EXPECT_EQ(hand->Shown(), 0) << "the brush to the first print";
    for (const std::string& print : kPrints) {
        if (!r.Comp<Pretend::PtdDragCounterReceiver>(print)->IsDone()) {
            r.RubClean("Brush", print);
        }
    }
    // The last rub ended with 30 quiet frames, too few for the wait to run out again.
    EXPECT_FALSE(hand->IsShowing()) << "a touch hides it";
    r.world.Step(6 * 64, kDt);
    // Gestures are numbered from 0 and the first three belong to the prints, so 3 is the first one
    // after them.
    EXPECT_EQ(hand->Shown(), static_cast<int>(kPrints.size())) << "then the cloth to the mirror";
}
