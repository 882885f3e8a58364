/*
 * Turns resource names into files under an ordered list of root folders, and caches the sprites,
 * folder listings and prefabs made from them. Names must pass IsInsideAssets before they are
 * joined to a root. A sprite is built from its path and a size read out of the file, so a file
 * without a readable size gives no sprite. GetSprites fetches through GetSprite, so both hand out
 * the same pointers, which stay owned by the maps here. A single sprite or prefab that fails to
 * load is not cached and is looked up again on the next call.
 */
#include "platform/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/SceneLoader.h"
#include "platform/Sprite.h"

namespace Vantry::Platform {

namespace {

// Width and height from a PNG's header, without decoding it.
bool PngSize(const std::filesystem::path& file, Vector2& size) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    // A file shorter than 24 bytes fails here, so the reads below touch only bytes that were
    // filled.
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) {
        return false;
    }
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(sig, sig + 8, head)) {
        return false;
    }
    auto be32 = [&](int at) {
        return (static_cast<unsigned>(head[at]) << 24) | (static_cast<unsigned>(head[at + 1]) << 16) |
               (static_cast<unsigned>(head[at + 2]) << 8) | static_cast<unsigned>(head[at + 3]);
    };
    // The width is at byte 16 and the height at 20, highest byte first: 00 00 01 00 gives 256.
    size = {static_cast<float>(be32(16)), static_cast<float>(be32(20))};
    return size.x > 0 && size.y > 0;
}

// A numeric attribute of the <svg> element ("width", "height"), ignoring a "px" unit.
bool SvgAttribute(const std::string& tag, const std::string& name, float& out) {
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string::npos) {
        // A match must follow whitespace, so the "width" inside "stroke-width" is passed over and
        // the search goes on.
        const bool wordStart = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t');
        size_t p = at + name.size();
        while (p < tag.size() && tag[p] == ' ') {
            ++p;
        }
        if (wordStart && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && tag[p] == ' ') {
                ++p;
            }
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                const char* begin = tag.c_str() + p + 1;
                char* end = nullptr;
                out = std::strtof(begin, &end);
                // strtof stops at the first character that is not part of the number, so "64px"
                // gives 64. With no number at all, end stays at begin and the attribute counts as
                // missing.
                return end != begin && out > 0;
            }
        }
        at += name.size();
    }
    return false;
}

bool SvgSize(const std::filesystem::path& file, Vector2& size) {
    const std::string text = ReadWholeFile(file).value_or("");
    const size_t open = text.find("<svg");
    if (open == std::string::npos) {
        return false;
    }
    const size_t close = text.find('>', open);
    const std::string tag = text.substr(open, close == std::string::npos ? std::string::npos : close - open);
    float w = 0;
    float h = 0;
    if (SvgAttribute(tag, "width", w) && SvgAttribute(tag, "height", h)) {
        size = {w, h};
        return true;
    }
    // Fall back to the view box: "minx miny width height".
    const size_t vb = tag.find("viewBox");
    if (vb != std::string::npos) {
        const size_t q = tag.find_first_of("\"'", vb);
        if (q != std::string::npos) {
            // The stream starts just after the opening quote: "0 0 64 32" gives 64 by 32, and the
            // origin is dropped.
            std::istringstream nums(tag.substr(q + 1));
            float x = 0;
            float y = 0;
            if (nums >> x >> y >> w >> h && w > 0 && h > 0) {
                size = {w, h};
                return true;
            }
        }
    }
    return false;
}

}  // namespace

Resources::Resources(std::vector<std::filesystem::path> roots) : m_roots(std::move(roots)) {}

// Defined here because deleting the maps' unique_ptrs needs the full Sprite and Node types, which
// the header only forward-declares.
Resources::~Resources() = default;

bool Resources::IsInsideAssets(const std::string& relative) {
    // The ".." test matches anywhere in the text, so a plain name such as "a..b" is refused too.
    return !relative.empty() && relative[0] != '/' && relative.find("..") == std::string::npos &&
           relative.find(':') == std::string::npos && relative.find('\\') == std::string::npos &&
           relative.find('\0') == std::string::npos;
}

void Resources::Reject(const std::string& relative) const {
    if (!relative.empty() && m_rejected.insert(relative).second) {
        Log::Info("resource path " + relative + " leaves the game's resources: nothing is loaded");
    }
}

std::filesystem::path Resources::Find(const std::string& relative) const {
    // Outside input names resources; nothing may climb out of the asset folders.
    if (!IsInsideAssets(relative)) {
        Reject(relative);
        return {};
    }
    for (const auto& root : m_roots) {
        // With an error code, a root that cannot be read counts as having no file instead of
        // throwing. Earlier roots win over later ones.
        std::error_code ec;
        const auto p = root / relative;
        if (std::filesystem::exists(p, ec)) {
            return p;
        }
    }
    return {};
}

const Sprite* Resources::GetSprite(const std::string& path) {
    auto it = m_sprites.find(path);
    if (it != m_sprites.end()) {
        return it->second.get();
    }
    // Checked before an extension is added, so a bad path is logged once and not once per
    // extension.
    if (!IsInsideAssets(path)) {
        Reject(path);
        return nullptr;
    }
    // Find searches all roots for one extension before the next is tried, so an .svg in a later
    // root beats a .png in an earlier one. A file without a usable size falls through to the next
    // extension.
    for (const char* ext : {".svg", ".png"}) {
        const auto file = Find(path + ext);
        if (file.empty()) {
            continue;
        }
        Vector2 size;
        const bool vector = std::string(ext) == ".svg";
        if (!(vector ? SvgSize(file, size) : PngSize(file, size))) {
            continue;
        }
        auto sprite = std::make_unique<Sprite>(path, file.string(), size, vector);
        const Sprite* raw = sprite.get();
        m_sprites[path] = std::move(sprite);
        return raw;
    }
    return nullptr;
}

const std::vector<const Sprite*>& Resources::GetSprites(const std::string& folder) {
    auto cached = m_folders.find(folder);
    if (cached != m_folders.end()) {
        return cached->second;
    }
    // The entry exists before the checks, so a refused or missing folder is cached as an empty
    // list. References into a std::map survive later insertions, so a returned list stays valid.
    std::vector<const Sprite*>& out = m_folders[folder];
    if (!IsInsideAssets(folder)) {
        Reject(folder);
        return out;
    }
    std::vector<std::string> names;
    for (const auto& root : m_roots) {
        std::error_code ec;
        const auto dir = root / folder;
        if (!std::filesystem::is_directory(dir, ec)) {
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
            const auto ext = entry.path().extension();
            if (ext == ".svg" || ext == ".png") {
                names.push_back(entry.path().stem().string());
            }
        }
    }
    std::sort(names.begin(), names.end());
    // The same stem can come from several roots or both extensions. unique drops only neighbours,
    // so it needs the sort above.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const auto& n : names) {
        if (const Sprite* s = GetSprite(folder + "/" + n)) {
            out.push_back(s);
        }
    }
    return out;
}

Node* Resources::GetPrefab(const std::string& name, const BehaviourRegistry& registry, std::string& error) {
    auto it = m_prefabs.find(name);
    if (it != m_prefabs.end()) {
        return it->second.get();
    }
    // The loader below is given this object, so a nested prefab can re-enter this method before
    // the outer one is cached. If A holds B and B holds A, the second request for A stops here.
    if (std::find(m_loadingPrefabs.begin(), m_loadingPrefabs.end(), name) != m_loadingPrefabs.end()) {
        error = "prefab \"" + name + "\" contains itself";
        return nullptr;
    }
    const auto file = Find("prefabs/" + name + ".json");
    if (file.empty()) {
        error = "no file prefabs/" + name + ".json";
        return nullptr;
    }
    m_loadingPrefabs.push_back(name);
    std::vector<std::unique_ptr<Node>> roots;
    SceneLoader loader(registry, *this);
    const bool ok = loader.LoadFile(file, roots, error);
    // Popped before the result is checked, so a failed load does not leave its name behind to look
    // like a cycle next time.
    m_loadingPrefabs.pop_back();
    if (!ok) {
        return nullptr;
    }
    if (roots.size() != 1) {
        error = file.string() + ": a prefab holds exactly one root node";
        return nullptr;
    }
    Node* raw = roots[0].get();
    m_prefabs[name] = std::move(roots[0]);
    return raw;
}

}  // namespace Vantry::Platform
