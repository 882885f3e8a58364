#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Vantry::Platform {

// The persistent data folder and whole-file reads and writes in it.
class Storage {
public:
    explicit Storage(std::filesystem::path folder);

    // $XDG_DATA_HOME/scour, else ~/.local/share/scour.
    static std::filesystem::path DefaultFolder();

    const std::filesystem::path& Folder() const { return m_folder; }
    std::filesystem::path PathOf(const std::string& fileName) const { return m_folder / fileName; }
    bool Exists(const std::string& fileName) const;
    std::optional<std::string> Read(const std::string& fileName) const;
    // Atomic: writes a temporary file beside the target, flushes it, then renames it over the target. On
    // failure the old file is left as it was and false is returned.
    bool Write(const std::string& fileName, const std::string& content) const;
    // Moves a bad file aside to NAME.corrupt (replacing an older one) so it is kept for inspection.
    bool SetAside(const std::string& fileName) const;

private:
    std::filesystem::path m_folder;
};

}  // namespace Vantry::Platform
