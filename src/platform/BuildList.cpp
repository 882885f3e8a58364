/*
 * Reads the scene names from a JSON file and translates between a name and its index. Load gathers
 * the names in a local vector and assigns out only at the end, so a failed load leaves the earlier
 * list as it was.
 */
#include "platform/BuildList.h"

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/JsonInput.h"

namespace Vantry::Platform {

bool BuildList::Load(const std::filesystem::path& file, BuildList& out, std::string& error) {
    const auto text = ReadWholeFile(file);
    if (!text) {
        error = file.string() + ": cannot be read";
        return false;
    }
    nlohmann::json j;
    std::string why;
    if (!JsonInput::Parse(*text, j, why)) {
        error = file.string() + ": " + why;
        return false;
    }
    // The order of the tests matters: indexing by key throws on a number or an array, and on an
    // object it would insert a missing key.
    if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) {
        error = file.string() + ": expected {\"scenes\": [names]}";
        return false;
    }
    std::vector<std::string> names;
    for (size_t i = 0; i < j["scenes"].size(); ++i) {
        const auto& n = j["scenes"][i];
        // One bad entry rejects the whole file, because skipping it would shift the index of every
        // scene after it.
        if (!n.is_string() || n.get<std::string>().empty()) {
            error = file.string() + ": scenes[" + std::to_string(i) + "]: expected a scene name";
            return false;
        }
        names.push_back(n.get<std::string>());
    }
    out = BuildList(std::move(names));
    return true;
}

// For a name listed twice the first place wins.
int BuildList::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < m_names.size(); ++i) {
        if (m_names[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const std::string& BuildList::NameAt(int index) const {
    // Static, so the reference returned for an index out of range, such as the -1 from IndexOf,
    // stays valid.
    static const std::string none;
    return index >= 0 && index < Count() ? m_names[static_cast<size_t>(index)] : none;
}

}  // namespace Vantry::Platform
