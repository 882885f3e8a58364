#include "platform/Storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "platform/Files.h"

namespace Vantry::Platform {

Storage::Storage(std::filesystem::path folder) : m_folder(std::move(folder)) {
    std::error_code ec;
    std::filesystem::create_directories(m_folder, ec);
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

bool Storage::Exists(const std::string& fileName) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(fileName), ec);
}

std::optional<std::string> Storage::Read(const std::string& fileName) const {
    return ReadWholeFile(PathOf(fileName));
}

bool Storage::Write(const std::string& fileName, const std::string& content) const {
    std::error_code ec;
    std::filesystem::create_directories(m_folder, ec);
    const std::filesystem::path target = PathOf(fileName);
    const std::filesystem::path temp = PathOf(fileName + ".tmp");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n <= 0) {
            ::close(fd);
            std::filesystem::remove(temp, ec);
            return false;
        }
        written += static_cast<size_t>(n);
    }
    // The bytes must be on disk before the rename makes them the file.
    if (::fsync(fd) != 0) {
        ::close(fd);
        std::filesystem::remove(temp, ec);
        return false;
    }
    ::close(fd);
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

bool Storage::SetAside(const std::string& fileName) const {
    std::error_code ec;
    std::filesystem::rename(PathOf(fileName), PathOf(fileName + ".corrupt"), ec);
    return !ec;
}

}  // namespace Vantry::Platform
