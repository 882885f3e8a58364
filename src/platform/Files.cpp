/*
 * Reads files through plain POSIX calls; the reader takes its descriptor from the opener, so both
 * refuse the same paths, and closes it on each way out.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace Vantry::Platform {

int OpenRegularFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    struct stat st {};
    // Checked on the open descriptor, not the path, so a file swapped in after the open cannot
    // change the answer.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    const int fd = OpenRegularFile(file);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string text;
    std::array<char, 64 * 1024> chunk;
    for (;;) {
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        // A signal cut the read short before any data came; the same read is tried again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        text.append(chunk.data(), static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

}  // namespace Vantry::Platform
