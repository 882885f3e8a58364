#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Vantry::Platform {

// The persistent data folder and whole-file reads and writes in it.
class Storage {
public:
    // Damaged files kept per name by `SetAside`.
    static constexpr int kKeptCorrupt = 5;

    // Creates the folder when it is missing and removes temporary files a broken-off write left there.
    explicit Storage(std::filesystem::path folder);

    // $XDG_DATA_HOME/scour, else ~/.local/share/scour.
    static std::filesystem::path DefaultFolder();

    const std::filesystem::path& Folder() const { return m_folder; }
    std::filesystem::path PathOf(const std::string& fileName) const { return m_folder / fileName; }
    bool Exists(const std::string& fileName) const;
    // None unless it is a regular file (a named pipe or a device there is never waited on).
    std::optional<std::string> Read(const std::string& fileName) const;
    // Atomic and durable: writes a temporary file of a fresh name beside the target (created new, so nothing
    // that was there is followed or written into), flushes it, renames it over the target and flushes the
    // folder. On failure the old file is left as it was and false is returned.
    bool Write(const std::string& fileName, const std::string& content) const;
    // Whether the file is a regular file (not a link to one) holding exactly `content`.
    bool Holds(const std::string& fileName, const std::string& content) const;
    // Moves a bad file aside, for inspection, as NAME.corrupt.1. Files set aside before move up one number
    // (NAME.corrupt.1 becomes NAME.corrupt.2 and so on); the oldest, NAME.corrupt.5, is dropped. The name it
    // was kept as, or none when it could not be moved.
    std::optional<std::string> SetAside(const std::string& fileName) const;

    // Whether a name in the folder is one of the temporary files `Write` makes.
    static bool IsTemporaryName(const std::string& name);
    // Removes temporary files that writes broken off (a crash, a power cut) left in the folder.
    void RemoveStaleTemporaries() const;

private:
    std::filesystem::path m_folder;
};

}  // namespace Vantry::Platform
