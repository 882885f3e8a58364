/*
 * Gives the fuzz targets their common ground: a world with the game's behaviours registered, a
 * scene for the promotion system, and file helpers to compare a data folder before and after a
 * run. A target typically writes its files, loads a scene, steps the world and then checks what is
 * on disk. A broken expectation ends in Fail, which stops the process.
 */
#include "FuzzWorld.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "game/GameBehaviours.h"

namespace Scour::Fuzzing {

// Aborts so that the fuzzer records the input as a crash. It does not return, so callers can go on
// as if their condition held.
void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

// A file that cannot be opened gives nullopt, while an empty one gives an empty string.
std::optional<std::string> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::map<std::string, std::string> FilesBelow(const std::filesystem::path& folder) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::string name = std::filesystem::relative(it->path(), folder).string();
        // Folders are listed too, with a fixed text as content, so a folder that appears or
        // vanishes shows up in a comparison.
        out[name] = it->is_regular_file() ? ReadAll(it->path()).value_or("<unreadable>") : "<not a file>";
    }
    return out;
}

// Having no file set aside is accepted whether or not `mustLoad` is set; one is accepted only
// without it, and only if it holds exactly `bytes`.
void CheckSetAside(const std::filesystem::path& folder, const std::string& fileName, const std::string& bytes,
                   bool mustLoad) {
    std::vector<std::filesystem::path> aside;
    const std::string prefix = fileName + ".corrupt";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) {
            aside.push_back(entry.path());
        }
    }
    if (mustLoad && !aside.empty()) {
        Fail("a file the game wrote itself was set aside on the next start: " + fileName);
    }
    if (aside.size() > 1) {
        Fail("one bad file was set aside more than once: " + fileName);
    }
    // An unreadable file gives nullopt, which never equals `bytes`, so it fails here too.
    if (aside.size() == 1 && ReadAll(aside.front()) != bytes) {
        Fail("the file set aside is not the file that was there: " + fileName);
    }
}

// The address goes into the JSON unescaped, so it must not contain quotes or backslashes. The slot
// paths spell out the nesting of the nodes below and have to follow any change to it.
std::string PromoEngineScene(const std::string& catalogueUrl) {
    std::string slots;
    std::string slotRefs;
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Slot" + std::to_string(i);
        slots += std::string(i > 0 ? "," : "") + R"({"name": ")" + name +
                 R"(", "rect": {"size": [80, 60]}, "image": {}, "behaviours": [{"type": "BannerIcon"}]})";
        slotRefs += std::string(i > 0 ? "," : "") + "\"Engine/Templates/Promo/Canvas/Banner/" + name + "\"";
    }
    return R"({"nodes": [{
      "name": "Engine",
      "behaviours": [{"type": "VantryEngine", "m_systemTemplates": ["@PersistersSystem", "Engine/Templates/Promo"]}],
      "children": [{"name": "Templates", "active": false, "children": [
        {"name": "Promo",
         "behaviours": [{"type": "CrossPromoManager", "m_jsonUrlAndroid": ")" +
           catalogueUrl + R"(", "m_storeScheme": "market", "m_loadJsonInterval": 3600,
           "m_banner": "Engine/Templates/Promo/Canvas/Banner", "m_indexSceneBanner": [0]}],
         "children": [{"name": "Canvas", "rect": {"size": [1000, 600]}, "children": [
           {"name": "Banner", "rect": {"pos": [0, 10]},
            "behaviours": [{"type": "CrossPromoBanner", "m_position": 1, "m_scaleSize": 0, "m_offset": 5, "m_icons": [)" +
           slotRefs + R"(]}],
            "children": [)" +
           slots + R"(]}]}]}
      ]}]
    }]})";
}

GameWorld::GameWorld() {
    // Scenes name behaviours by type, so the registry is filled before a target can load one.
    Ostrel::Cleaning::RegisterAllBehaviours(Rt().Registry());
}

}  // namespace Scour::Fuzzing
