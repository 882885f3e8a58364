/*
 * Edits the text of one shipped scene at random, four hundred times over, and gives each result to
 * a new loader. A refused text must leave an error that names the file and an empty list of roots.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "game/GameBehaviours.h"
#include "platform/BehaviourRegistry.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/SceneLoader.h"

using namespace Vantry::Platform;

// Damaged copies of a real scene either load or fail with a message that starts with the file name; none may
// crash or leave half a tree behind.
TEST(SceneLoaderRobustness, DamagedScenesFailCleanly) {
    std::ifstream in(std::string(SCOUR_ASSETS_DIR) + "/scenes/Menu.json");
    std::stringstream buf;
    buf << in.rdbuf();
    const std::string original = buf.str();
    ASSERT_FALSE(original.empty());

    BehaviourRegistry registry;
    Ostrel::Cleaning::RegisterAllBehaviours(registry);
    Resources resources({SCOUR_ASSETS_DIR});
    // A fixed seed and a generator whose output the standard lays down give the same damage on
    // every run, so a failing round can be repeated.
    std::mt19937 rng(20261222);
    const std::string junk = "{}[]\",:0123456789-.eEtruefalsn#@/ \n";
    int failed = 0;
    for (int round = 0; round < 400; ++round) {
        std::string text = original;
        const int edits = 1 + static_cast<int>(rng() % 4);
        // The loop ends early on an empty text, since the modulo by its size would divide by zero.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const size_t at = rng() % text.size();
            switch (rng() % 3) {
                case 0:
                    text.erase(at, 1 + rng() % 8);
                    break;
                case 1:
                    text.insert(at, 1, junk[rng() % junk.size()]);
                    break;
                default:
                    text[at] = junk[rng() % junk.size()];
                    break;
            }
        }
        SceneLoader loader(registry, resources);
        std::vector<std::unique_ptr<Node>> roots;
        std::string error;
        // A text that still loads is no failure: a digit swapped for another, say, can leave a
        // valid scene.
        if (!loader.LoadText(text, "damaged.json", roots, error)) {
            ++failed;
            EXPECT_EQ(error.rfind("damaged.json", 0), 0u) << error;
            EXPECT_TRUE(roots.empty());
        }
    }
    EXPECT_GT(failed, 200) << "most random damage must be caught";
}
