#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Vantry::Platform {

// The scenes of the game in build order: a scene's build index is its place in the list.
class BuildList {
public:
    BuildList() = default;
    explicit BuildList(std::vector<std::string> names) : m_names(std::move(names)) {}
    // Reads scenes/build.json ({"scenes": ["Title", ...]}). False, with the reason, when it cannot.
    static bool Load(const std::filesystem::path& file, BuildList& out, std::string& error);

    // -1 when the name is not in the list.
    int IndexOf(const std::string& name) const;
    const std::string& NameAt(int index) const;
    int Count() const { return static_cast<int>(m_names.size()); }
    const std::vector<std::string>& Names() const { return m_names; }

private:
    std::vector<std::string> m_names;
};

}  // namespace Vantry::Platform
