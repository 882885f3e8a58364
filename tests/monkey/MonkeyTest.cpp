#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/GameBehaviours.h"
#include "monkey/Monkey.h"
#include "platform/BuildList.h"

namespace Scour::Testing {
namespace {

long EnvNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && text[0] != '\0' ? std::strtol(text, nullptr, 10) : fallback;
}

std::vector<std::string> ShippedScenes() {
    Vantry::Platform::BuildList list;
    std::string error;
    EXPECT_TRUE(
        Vantry::Platform::BuildList::Load(std::string(SCOUR_ASSETS_DIR) + "/scenes/build.json", list, error))
        << error;
    return list.Names();
}

// Every scene of the shipped build list, played by the monkey from its own start. SCOUR_MONKEY_FRAMES and
// SCOUR_MONKEY_SEED change the length and the game played; a failure names the seed that replays it.
TEST(MonkeyTest, PlaysEverySceneOfTheBuildList) {
    const long frames = EnvNumber("SCOUR_MONKEY_FRAMES", 5000);
    const auto seed = static_cast<std::uint32_t>(EnvNumber("SCOUR_MONKEY_SEED", 17));
    const auto scenes = ShippedScenes();
    ASSERT_FALSE(scenes.empty());
    // SCOUR_MONKEY_SCENES (names, comma separated) plays only those, each with the seed of its place in
    // the list, so that long runs can share the scenes out among processes.
    const char* only = std::getenv("SCOUR_MONKEY_SCENES");
    const std::string chosen = only != nullptr ? "," + std::string(only) + "," : "";
    int played = 0;
    for (size_t i = 0; i < scenes.size(); ++i) {
        if (!chosen.empty() && chosen.find("," + scenes[i] + ",") == std::string::npos) {
            continue;
        }
        ++played;
        SCOPED_TRACE("scene " + scenes[i] + ", SCOUR_MONKEY_SEED=" + std::to_string(seed));
        HeadlessWorld world;
        Ostrel::Cleaning::RegisterAllBehaviours(world.Rt().Registry());
        world.SetBuildList(scenes);
        ASSERT_TRUE(world.LoadScene(scenes[i]));
        Monkey monkey(world, seed + static_cast<std::uint32_t>(i));
        const Monkey::Report report = monkey.Play(frames);
        EXPECT_EQ(report.failure, "");
        EXPECT_EQ(report.frames, frames);
        std::printf("monkey: %s %ld frames, %d scene switches\n", scenes[i].c_str(), report.frames,
                    report.switches);
    }
    EXPECT_GT(played, 0) << "no scene of the build list is named in SCOUR_MONKEY_SCENES";
}

}  // namespace
}  // namespace Scour::Testing
