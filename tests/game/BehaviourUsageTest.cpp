/*
 * Keeps the registered behaviour types and the shipped scene and prefab JSON in step. A recursive
 * walk over the files yields a map from type name to the files that name it, a fresh registry
 * yields the registered names, and two hand-kept lists yield the exceptions. The three tests
 * compare these sets: a registered type must be placed or listed, a listed type must not be
 * placed, and a placed or listed name must be registered. A renamed type therefore has to be
 * renamed in the files and the lists too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "game/GameBehaviours.h"
#include "platform/BehaviourRegistry.h"

namespace {

namespace fs = std::filesystem;

// Types no shipped file places, each with the reason it stays that way.
struct TestOnly {
    // Matched letter for letter against the registry's names, so a misspelled entry excuses
    // nothing and fails as an unknown type.
    const char* type;
    const char* reason;
};
// An entry holds only while no shipped file names its type. A type may stand here or in kPending
// but not in both, because Listed() merges the two by name.
const std::vector<TestOnly> kTestOnly = {
    {"PtdSystem",
     "base of ScourSystem: the game's system template places ScourSystem, and every room asks it"},
    {"BgmManager",
     "the music plays through SfxManager, which ScourSystem switches per scene and the menu's music switch "
     "mutes; a BgmManager would play a second track that switch does not reach"},
    {"CScreen", "every scene of the game is a single screen: nothing shows or hides panels by id"},
    {"CScreenManager", "every scene of the game is a single screen: nothing shows or hides panels by id"},
    {"ScreenNavigator", "every scene of the game is a single screen: nothing shows or hides panels by id"},
    {"UIScrollable",
     "nothing in the menu scrolls; the strips that do scroll hold pretend objects, so they are "
     "PtdScrollable"},
    {"UIDraggable",
     "no menu node is dragged freely; the rooms' toys are pretend objects with their own drags"},
    {"PtdScreenController",
     "turns every landscape screen's scaler and widens the room by 8 %; the game is landscape only, and its "
     "scenes fit every screen shape by their anchors (the piano has its own screen controller)"},
    {"UIMask",
     "scene files give a node its clipping mask directly, and the piano's screen controller switches its "
     "mask on "
     "before the scene starts, when a mask added at start would not exist yet"},
    {"ScourClearTemporaryData",
     "no shipped room keeps anything in the temporary store, so there is none to clear"},
    {"UrlButton",
     "the game ships without store addresses, so a link button would open nothing; links go through the "
     "parental gate when a build sets them"},
    {"CrossPromoBanner",
     "the game ships without a catalogue address and works offline: there is never a catalogue to show"},
    {"BannerIcon", "an icon of the promotion banner, which the game does not show"},
    {"CrossPromoPopup", "the game system keeps the promotion pop-up switched off"},
    {"PopupIcon", "the icon of the promotion pop-up, which the game keeps switched off"},
    {"PtdShowCrossPromoPopUp", "asks for the promotion pop-up, which the game keeps switched off"},
    {"PtdRateGameCounter",
     "counts plays for the rate prompt; the game ships without a store address to rate it at, so no scene "
     "counts"},
    {"PtdShowRateGame", "asks for the rate prompt; the game ships without a store address to rate it at"},
};

// Types a room being made now will place; the room removes its entries when it lands.
struct Pending {
    const char* type;
    // Listed() turns this into the reason text: a room "attic" is printed as "pending: attic".
    const char* room;
};
// Empty is a valid state: the loop over it does nothing, and only kTestOnly excuses types.
const std::vector<Pending> kPending = {};

using Usage = std::map<std::string, std::set<std::string>>;

// Every "type" of every "behaviours" list anywhere in the document: nodes, their children, and node
// templates held in behaviour fields alike.
void CollectTypes(const nlohmann::json& value, const std::string& file, Usage& usage) {
    if (value.is_object()) {
        const auto behaviours = value.find("behaviours");
        if (behaviours != value.end() && behaviours->is_array()) {
            for (const auto& b : *behaviours) {
                // The order of the checks matters: looking up a missing key with [] on a const
                // object is undefined, and get<std::string>() throws on a value that is not a
                // string. An entry that fails a check is passed over without a failure.
                if (b.is_object() && b.contains("type") && b["type"].is_string()) {
                    // A set, so a type placed ten times in one file still lists that file once.
                    usage[b["type"].get<std::string>()].insert(file);
                }
            }
        }
        // The walk also enters "behaviours" itself, which is how a node template inside a
        // behaviour's field is reached. Nothing is counted twice, since a type is collected only
        // from the object that holds the list. Strings and numbers match neither branch and end
        // the recursion.
        for (const auto& [key, child] : value.items()) {
            CollectTypes(child, file, usage);
        }
    } else if (value.is_array()) {
        for (const auto& child : value) {
            CollectTypes(child, file, usage);
        }
    }
}

// Which shipped scene and prefab files name each type.
Usage ShippedUsage() {
    Usage usage;
    const fs::path assets(SCOUR_ASSETS_DIR);
    for (const char* folder : {"scenes", "prefabs"}) {
        std::vector<fs::path> files;
        // Not recursive: a file in a subfolder is not seen, and a type placed only there counts as
        // unused.
        for (const auto& entry : fs::directory_iterator(assets / folder)) {
            if (entry.path().extension() == ".json" && entry.path().filename() != "build.json") {
                files.push_back(entry.path());
            }
        }
        // Directory order is unspecified; sorting makes parse failures appear in a stable order.
        std::sort(files.begin(), files.end());
        for (const fs::path& path : files) {
            std::ifstream in(path);
            // The false turns exceptions off, so bad text or a file that did not open gives a
            // discarded value instead of ending the test.
            const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
            // ASSERT cannot be used in a function that returns a value. The walk goes on
            // regardless: a discarded value is neither object nor array, so it adds nothing.
            EXPECT_FALSE(doc.is_discarded()) << path << " does not parse";
            CollectTypes(doc, std::string(folder) + "/" + path.filename().string(), usage);
        }
    }
    return usage;
}

std::vector<std::string> RegisteredTypes() {
    Vantry::Platform::BehaviourRegistry registry;
    Ostrel::Cleaning::RegisterAllBehaviours(registry);
    return registry.Names();
}

std::map<std::string, std::string> Listed() {
    std::map<std::string, std::string> listed;
    for (const TestOnly& t : kTestOnly) {
        // emplace keeps the first entry when the name is already there and returns false, so a
        // duplicate fails the calling test without replacing the first reason.
        EXPECT_TRUE(listed.emplace(t.type, t.reason).second) << t.type << " is listed twice";
    }
    for (const Pending& p : kPending) {
        EXPECT_TRUE(listed.emplace(p.type, std::string("pending: ") + p.room).second)
            << p.type << " is listed twice";
    }
    return listed;
}

std::string Join(const std::set<std::string>& files) {
    std::string out;
    for (const std::string& f : files) {
        // The separator goes in front of every name but the first: "a.json" and "b.json" give
        // "a.json, b.json", and an empty set gives an empty string.
        out += (out.empty() ? "" : ", ") + f;
    }
    return out;
}

}  // namespace

TEST(BehaviourUsage, EveryRegisteredTypeIsPlacedByAShippedFileOrListedWithAReason) {
    const Usage usage = ShippedUsage();
    const std::map<std::string, std::string> listed = Listed();
    const std::vector<std::string> types = RegisteredTypes();
    // With no types the loop below would never run and the test would pass without checking
    // anything.
    ASSERT_FALSE(types.empty());
    std::string table;
    std::vector<std::string> unused;
    for (const std::string& type : types) {
        const auto used = usage.find(type);
        const auto entry = listed.find(type);
        // Placement wins over a listed reason in the table, so a type that has both shows its
        // files here, and the next test reports the clash.
        table += "  " + type + ": " +
                 (used != usage.end()     ? Join(used->second)
                  : entry != listed.end() ? "(" + entry->second + ")"
                                          : "UNUSED") +
                 "\n";
        if (used == usage.end() && entry == listed.end()) {
            unused.push_back(type);
        }
    }
    std::cout << "behaviour types and the shipped files that place them:\n" << table;
    // Reported after the table is printed, and without stopping, so one run names every unused
    // type.
    for (const std::string& type : unused) {
        ADD_FAILURE() << type << " is registered but no shipped scene or prefab places it; place it where it "
                      << "belongs or list it with the reason it is not placed";
    }
}

// Covers pending entries as well: once a room's file places its types, this fails until their
// entries are deleted.
TEST(BehaviourUsage, NoListedTypeIsPlacedByAShippedFile) {
    const Usage usage = ShippedUsage();
    for (const auto& [type, reason] : Listed()) {
        const auto used = usage.find(type);
        if (used != usage.end()) {
            ADD_FAILURE() << type << " is listed (" << reason << ") but " << Join(used->second)
                          << " places it: remove the stale entry";
        }
    }
}

TEST(BehaviourUsage, EveryNameInAShippedFileOrAListIsARegisteredType) {
    const std::vector<std::string> types = RegisteredTypes();
    const std::set<std::string> known(types.begin(), types.end());
    for (const auto& [type, files] : ShippedUsage()) {
        // Catches a misspelled type in a scene or prefab, as well as one left behind after a
        // rename.
        EXPECT_TRUE(known.count(type) == 1)
            << files.size() << " shipped file(s) name the unknown type " << type << ": " << Join(files);
    }
    for (const auto& [type, reason] : Listed()) {
        EXPECT_TRUE(known.count(type) == 1)
            << type << " is listed (" << reason << ") but is no registered type";
    }
}
