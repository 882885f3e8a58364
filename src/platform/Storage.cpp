#include "platform/Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/Files.h"

namespace Vantry::Platform {

namespace {

// "NAME.tmp." and six characters from mkstemp; "NAME.tmp" alone is what earlier versions left.
constexpr const char* kTempMark = ".tmp";
constexpr size_t kTempRandom = 6;

bool WriteAll(int fd, const std::string& content) {
    size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

// The rename is on disk only once the folder's entry is.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

Storage::Storage(std::filesystem::path folder) : m_folder(std::move(folder)) {
    std::error_code ec;
    std::filesystem::create_directories(m_folder, ec);
    RemoveStaleTemporaries();
}

std::filesystem::path Storage::DefaultFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / "scour";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "scour";
    }
    return std::filesystem::current_path() / "scour-data";
}

bool Storage::IsTemporaryName(const std::string& name) {
    const std::string mark = kTempMark;
    if (name.size() > mark.size() && name.compare(name.size() - mark.size(), mark.size(), mark) == 0) {
        return true;
    }
    const size_t tail = mark.size() + 1 + kTempRandom;
    return name.size() > tail && name.compare(name.size() - tail, mark.size() + 1, mark + ".") == 0;
}

void Storage::RemoveStaleTemporaries() const {
    std::error_code ec;
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator it(m_folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Directories are never ours to remove; links and pipes go without being followed or opened.
        if (IsTemporaryName(it->path().filename().string()) &&
            !std::filesystem::is_directory(it->symlink_status(ec)) && !ec) {
            stale.push_back(it->path());
        }
        ec.clear();
    }
    for (const auto& p : stale) {
        std::filesystem::remove(p, ec);
    }
}

bool Storage::Exists(const std::string& fileName) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(fileName), ec);
}

std::optional<std::string> Storage::Read(const std::string& fileName) const {
    return ReadWholeFile(PathOf(fileName));
}

bool Storage::Write(const std::string& fileName, const std::string& content) const {
    const std::filesystem::path target = PathOf(fileName);
    const std::string pattern = PathOf(fileName + kTempMark + "." + std::string(kTempRandom, 'X')).string();
    std::string temp = pattern;
    // A fresh name, created exclusively: whatever sits at a name of ours (a link, a pipe, a folder) is not
    // followed, opened or reused.
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        // The folder went while the game ran: made again, and only then looked for.
        std::error_code ec;
        std::filesystem::create_directories(m_folder, ec);
        temp = pattern;
        fd = ::mkostemp(temp.data(), O_CLOEXEC);
    }
    if (fd < 0) {
        return false;
    }
    // The bytes, with the size that says how many there are, must be on disk before the rename makes them
    // the file; the file's times need not be.
    if (!WriteAll(fd, content) || ::fdatasync(fd) != 0) {
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    ::close(fd);
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(m_folder);
    return true;
}

bool Storage::Holds(const std::string& fileName, const std::string& content) const {
    // Not followed when it is a link; a named pipe is not waited on.
    const int fd = ::open(PathOf(fileName).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat st {};
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                static_cast<std::uintmax_t>(st.st_size) == content.size();
    // Compared a piece at a time, nothing allocated.
    std::array<char, 64 * 1024> chunk;
    size_t at = 0;
    while (same) {
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            same = n == 0 && at == content.size();
            break;
        }
        const auto got = static_cast<size_t>(n);
        same = got <= content.size() - at && std::memcmp(chunk.data(), content.data() + at, got) == 0;
        at += got;
    }
    ::close(fd);
    return same;
}

std::optional<std::string> Storage::SetAside(const std::string& fileName) const {
    const auto kept = [&](int n) { return fileName + ".corrupt." + std::to_string(n); };
    std::error_code ec;
    const std::filesystem::path oldest = PathOf(kept(kKeptCorrupt));
    if (std::filesystem::exists(std::filesystem::symlink_status(oldest, ec))) {
        // Not recursive: a folder that is not ours stops the move rather than being emptied.
        if (!std::filesystem::remove(oldest, ec) || ec) {
            return std::nullopt;
        }
    }
    for (int n = kKeptCorrupt - 1; n >= 1; --n) {
        const std::filesystem::path from = PathOf(kept(n));
        if (std::filesystem::exists(std::filesystem::symlink_status(from, ec))) {
            std::filesystem::rename(from, PathOf(kept(n + 1)), ec);
            if (ec) {
                return std::nullopt;
            }
        }
    }
    std::filesystem::rename(PathOf(fileName), PathOf(kept(1)), ec);
    if (ec) {
        return std::nullopt;
    }
    SyncFolder(m_folder);
    return kept(1);
}

}  // namespace Vantry::Platform
