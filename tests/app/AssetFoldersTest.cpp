/*
 * Checks which asset folders are chosen, using real folders built under the temporary directory.
 * Table rows decide which candidates hold a build list and which root should come first. Further
 * tests cover the message for a failed lookup and the folder of the running program.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AssetFolders.h"

using Ostrel::Cleaning::AssetFolders;
namespace fs = std::filesystem;

namespace {

// Candidate folders under a scratch folder; `withGame` ones hold a build list.
class Folders {
public:
    // The process id keeps test programs running side by side apart. Within one process every
    // instance has the same path, so two must not be alive together: the second would delete the
    // first one's folders.
    Folders() : m_base(fs::temp_directory_path() / ("scour-assets-" + std::to_string(::getpid()))) {
        fs::remove_all(m_base);
    }
    ~Folders() { fs::remove_all(m_base); }
    fs::path Make(const std::string& name, bool withGame) {
        const fs::path p = m_base / name;
        // Made in both cases, so a candidate without the game differs only by the missing
        // build.json.
        fs::create_directories(p / "scenes");
        if (withGame) {
            std::ofstream(p / "scenes" / "build.json") << R"({"scenes": ["Menu"]})";
        }
        return p;
    }

private:
    fs::path m_base;
};

struct LookupCase {
    const char* name;
    // Whether each candidate holds a build list; the folders themselves are created in every row.
    bool option, installed, source;
    // Expected first root: "option", "installed", "source" or "" for none.
    std::string first;
};

}  // namespace

TEST(AssetFolders, TheOptionThenBesideTheProgramThenTheBuildTree) {
    const LookupCase cases[] = {
        {"all there", true, true, true, "option"},
        {"no option", false, true, true, "installed"},
        {"only the build tree", false, false, true, "source"},
        {"none", false, false, false, ""},
        // A folder asked for by name is the one used, or the run stops saying so.
        {"option without the game", false, true, true, ""},
    };
    for (const LookupCase& c : cases) {
        Folders f;
        const fs::path option = f.Make("option", c.option);
        const fs::path installed = f.Make("installed", c.installed);
        const fs::path source = f.Make("source", c.source);
        const fs::path build = f.Make("build", false);
        // The option flag is false both when no option is given and when its folder lacks the
        // game, so the row's name tells them apart. Renaming that row means changing this string
        // too.
        const bool optionGiven = c.option || std::string(c.name) == "option without the game";
        const AssetFolders found =
            AssetFolders::Find(optionGiven ? option : fs::path(), installed, source, build);
        if (c.first.empty()) {
            EXPECT_FALSE(found.Found()) << c.name;
            EXPECT_TRUE(found.roots.empty()) << c.name;
            // Says where it looked.
            for (const fs::path& p : found.looked) {
                EXPECT_NE(found.NotFoundMessage().find(p.string()), std::string::npos) << c.name;
            }
            EXPECT_FALSE(found.looked.empty()) << c.name;
            continue;
        }
        ASSERT_TRUE(found.Found()) << c.name;
        const fs::path want = c.first == "option" ? option : c.first == "installed" ? installed : source;
        EXPECT_EQ(found.roots.front(), want) << c.name;
        // Only the build tree brings a second root; the size is asserted first because roots[1] is
        // read next.
        if (c.first == "source") {
            // The sounds made by the build come from beside it.
            ASSERT_EQ(found.roots.size(), 2u) << c.name;
            EXPECT_EQ(found.roots[1], build) << c.name;
        } else {
            EXPECT_EQ(found.roots.size(), 1u) << c.name;
        }
    }
}

TEST(AssetFolders, NoneFoundNamesEveryFolderTriedInOrder) {
    Folders f;
    const AssetFolders found =
        AssetFolders::Find({}, f.Make("a", false), f.Make("b", false), f.Make("c", false));
    // Four candidates go in, the first of them empty, and two are expected in the list. The
    // assertion guards the indexing below.
    ASSERT_EQ(found.looked.size(), 2u);
    const std::string message = found.NotFoundMessage();
    EXPECT_LT(message.find(found.looked[0].string()), message.find(found.looked[1].string())) << message;
    EXPECT_NE(message.find("scenes/build.json"), std::string::npos) << message;
}

TEST(AssetFolders, TheProgramFolderIsWhereTheTestRunsFrom) {
    const fs::path folder = AssetFolders::ExecutableFolder(nullptr);
    ASSERT_FALSE(folder.empty());
    // Ties the test to a file name: the folder must contain an entry called test_app.
    EXPECT_TRUE(fs::exists(folder / "test_app"));
}
