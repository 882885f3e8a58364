/*
 * Keeps drawn pictures as files holding a header and then tightly packed rows of 4-byte pixels,
 * and reads them back. KeyOf makes a key, FileOf turns it into a file name, and Store writes there
 * after Trim has made room. Load and LoadTexture share Read, which checks the file and asks them
 * for the memory to read into. The checksum skips any padding between rows, so a surface summed by
 * Store matches the same pixels read into a texture of another pitch.
 */
#include "platform/sdl/PictureDiskCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "platform/Log.h"

namespace Vantry::Platform {

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kMagic = 0x58505353u;  // "SSPX" read as bytes on a little-endian machine
// 3: the opaque rows are kept, and the pixels summed in eight lanes. A file of another version is drawn
// afresh.
constexpr uint32_t kVersion = 3;
// Store adds ".tmp." and six characters to the finished name, so a temporary name contains
// kTempMark and does not end with kExtension. Trim tells the two kinds apart that way; the three
// spellings must change together.
constexpr const char* kExtension = ".pixels";
constexpr const char* kTempMark = ".pixels.tmp.";

// Written and read as raw bytes in the machine's own byte order. The fields are ordered so that
// none needs padding before it.
struct Header {
    uint32_t magic = kMagic;
    uint32_t version = kVersion;
    uint64_t contentHash = 0;
    uint64_t contentSize = 0;
    int32_t askedWidth = 0;
    int32_t askedHeight = 0;
    uint32_t format = 0;
    int32_t width = 0;
    int32_t height = 0;
    // Sixteen bits are enough: the rows lie within the height, which is at most kMaxSide (4096).
    uint16_t opaqueTop = 0;
    uint16_t opaqueBottom = 0;
    uint64_t checksum = 0;
};
// A new or resized field moves the start of the pixels, so kVersion has to change with it.
static_assert(sizeof(Header) == 56);

// Running sums over the pixels as 64-bit words in eight lanes, seeded with the opaque rows: cheap next to
// reading them (two additions for each 16 bytes), and a file cut short, zero-filled or altered (its rows
// too) does not add up.
uint64_t Checksum(const void* pixels, int pitch, int width, int height, OpaqueRows opaque) {
    using Lanes = uint64_t __attribute__((vector_size(16)));
    // Four vectors of two 64-bit lanes take 64 bytes at a time. Another count gives other sums for
    // the same pixels and so needs a new kVersion.
    constexpr int kVectors = 4;
    // Rows 2 to 10, for example, seed the first lane with 1 + (2 << 32 | 10) = 8589934603.
    Lanes a[kVectors] = {
        {1u + (static_cast<uint64_t>(opaque.top) << 32 | static_cast<uint32_t>(opaque.bottom)), 1},
        {1, 1},
        {1, 1},
        {1, 1}};
    Lanes b[kVectors] = {};
    uint64_t tailA = 1;
    uint64_t tailB = 0;
    const size_t row = static_cast<size_t>(width) * 4u;
    constexpr size_t kBlock = sizeof(Lanes) * kVectors;
    for (int y = 0; y < height; ++y) {
        const auto* p = static_cast<const unsigned char*>(pixels) + static_cast<size_t>(y) * pitch;
        size_t i = 0;
        // A row 23 pixels wide has 92 bytes: one block of 64, then three words of 8, then four
        // single bytes.
        for (; i + kBlock <= row; i += kBlock) {
            for (int k = 0; k < kVectors; ++k) {
                Lanes w;
                std::memcpy(&w, p + i + k * sizeof(Lanes), sizeof w);
                a[k] += w;
                // The second sum makes order count: two unequal words swapped within a lane leave
                // a[k] as it was but change b[k].
                b[k] += a[k];
            }
        }
        for (; i + 8 <= row; i += 8) {
            uint64_t w;
            std::memcpy(&w, p + i, 8);
            tailA += w;
            tailB += tailA;
        }
        for (; i < row; ++i) {
            tailA += p[i];
            tailB += tailA;
        }
    }
    uint64_t sum = tailA ^ (tailB * 0x9E3779B97F4A7C15ull);
    for (int k = 0; k < kVectors; ++k) {
        for (int lane = 0; lane < 2; ++lane) {
            // Multiplying at each step makes the result depend on which lane a sum came from, not
            // just on the sums.
            sum = (sum ^ a[k][lane]) * 0x9E3779B97F4A7C15ull + b[k][lane];
        }
    }
    return sum;
}

// Repeats a read or a write until all `bytes` are done; false at an error or the end of the file.
template <class Step>
bool Whole(size_t bytes, Step step) {
    // `step` gets the count of bytes already done and returns what the system call gave, so a
    // short transfer goes on from where it stopped.
    size_t done = 0;
    while (done < bytes) {
        const ssize_t n = step(done);
        // Interrupted by a signal before anything was moved: the same step is tried again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// pread takes its own offset and leaves the file position alone, so the header and the rows can be
// read in any order.
bool ReadExactly(int fd, void* into, size_t bytes, off_t at) {
    auto* p = static_cast<unsigned char*>(into);
    return Whole(bytes, [&](size_t done) {
        return ::pread(fd, p + done, bytes - done, at + static_cast<off_t>(done));
    });
}

// Appends at the file position, so Store has to write the header first and then the rows from top
// to bottom.
bool WriteExactly(int fd, const void* from, size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(from);
    return Whole(bytes, [&](size_t done) { return ::write(fd, p + done, bytes - done); });
}

bool EndsWith(const std::string& s, const std::string& tail) {
    // The length test comes first because the subtraction would wrap around for a name shorter
    // than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// Touches no disk; the folder is made and listed at the first Store that gets past its checks.
PictureDiskCache::PictureDiskCache(fs::path folder, uint64_t byteLimit)
    : m_folder(std::move(folder)), m_byteLimit(byteLimit) {}

PictureDiskCache::Key PictureDiskCache::KeyOf(std::string_view fileBytes, int width, int height,
                                              Uint32 format) {
    // FNV-1a over the file: any change to the drawing is another picture.
    uint64_t h = 0xcbf29ce484222325ull;
    for (const char c : fileBytes) {
        // Through unsigned char, since a signed char of 0x80 or more would be sign-extended and
        // change the high bits too.
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    return Key{h, fileBytes.size(), width, height, format};
}

fs::path PictureDiskCache::FileOf(const Key& key) const {
    // Long enough for the extremes: 16 hex digits, two numbers of up to 11 characters, 8 hex
    // digits, three separators and the extension make 56, plus the final zero.
    char name[80];
    // The content size is not in the name. Two files of equal hash but different length share one
    // name, and Read tells them apart by the header.
    std::snprintf(name, sizeof name, "%016llx-%dx%d-%08x%s", static_cast<unsigned long long>(key.contentHash),
                  key.width, key.height, static_cast<unsigned>(key.format), kExtension);
    return m_folder / name;
}

// `place` is called at most once, after the header and the file's length have passed; `done` is
// called only if `place` gave memory. `*opaque` is written only when the pixels are sound.
template <class Place, class Done>
bool PictureDiskCache::Read(const Key& key, OpaqueRows* opaque, Place place, Done done) {
    const fs::path file = FileOf(key);
    // Not following a link put in the file's place, and never waiting on a pipe.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A file that does not exist is an ordinary miss and is not counted as a reject; a link in
        // its place fails here with another error and is.
        if (errno != ENOENT) {
            ++m_rejects;
            Log::Info("picture cache file " + file.string() + " cannot be opened: it is drawn afresh");
        }
        return false;
    }
    std::string problem;
    struct stat st {};
    Header h;
    // Asks about the open descriptor, not the path, so the answer holds for the file that is then
    // read. The tests build on each other: no header field is looked at before the whole header
    // has been read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        problem = "is no regular file";
    } else if (static_cast<uint64_t>(st.st_size) < sizeof(Header) || !ReadExactly(fd, &h, sizeof h, 0)) {
        problem = "is shorter than its header";
    } else if (h.magic != kMagic || h.version != kVersion) {
        problem = "is not a picture cache file of this version";
    } else if (h.contentHash != key.contentHash || h.contentSize != key.contentSize ||
               h.askedWidth != key.width || h.askedHeight != key.height || h.format != key.format ||
               SDL_BYTESPERPIXEL(key.format) != 4) {
        problem = "holds another picture than its name says";
    } else if (h.width < 1 || h.height < 1 || h.width > kMaxSide || h.height > kMaxSide ||
               (key.height > 0 && (h.width != key.width || h.height != key.height)) ||
               h.opaqueTop > h.opaqueBottom || h.opaqueBottom > h.height) {
        // A key height above 0 demands exactly the size asked for; a height of 0 accepts sizes
        // within the limits. Asked for 200x0, a file of 200x150 passes; asked for 200x100, it does
        // not.
        problem = "has a size out of range";
    } else if (static_cast<uint64_t>(st.st_size) !=
               sizeof(Header) + static_cast<uint64_t>(h.width) * static_cast<uint64_t>(h.height) * 4u) {
        // Sizes first: nothing is read into pixels that the file does not exactly hold.
        problem = "is not as long as its pixels";
    } else {
        const Destination into = place(h.width, h.height);
        // No memory is not the file's fault, so this counts neither as a load nor as a reject, and
        // `done` is not called.
        if (into.pixels == nullptr) {
            ::close(fd);
            return false;
        }
        const OpaqueRows rows{h.opaqueTop, h.opaqueBottom};
        const size_t row = static_cast<size_t>(h.width) * 4u;
        bool read = true;
        if (static_cast<size_t>(into.pitch) == row) {
            read = ReadExactly(fd, into.pixels, row * static_cast<size_t>(h.height), sizeof(Header));
        } else {
            // Rows in memory are `pitch` apart but packed in the file. At width 3 and pitch 16,
            // row 2 goes to byte 32 and comes from byte 56 + 24 = 80.
            for (int y = 0; y < h.height && read; ++y) {
                read = ReadExactly(
                    fd, static_cast<unsigned char*>(into.pixels) + static_cast<size_t>(y) * into.pitch, row,
                    static_cast<off_t>(sizeof(Header) + row * static_cast<size_t>(y)));
            }
        }
        if (!read) {
            problem = "cannot be read";
        } else if (Checksum(into.pixels, into.pitch, h.width, h.height, rows) != h.checksum) {
            problem = "has pixels that do not add up";
        } else if (opaque != nullptr) {
            *opaque = rows;
        }
        // Called for unsound pixels too, because a locked texture has to be unlocked either way.
        done(problem.empty());
    }
    if (problem.empty()) {
        // Pictures in use look new, so that trimming takes those no run has asked for in a while.
        ::futimens(fd, nullptr);
    }
    ::close(fd);
    if (!problem.empty()) {
        ++m_rejects;
        Log::Info("picture cache file " + file.string() + " " + problem + ": it is drawn afresh");
        return false;
    }
    ++m_loads;
    return true;
}

SdlPtr<SDL_Surface> PictureDiskCache::Load(const Key& key, OpaqueRows* opaque) {
    SdlPtr<SDL_Surface> out;
    const bool loaded = Read(
        key, opaque,
        [&](int width, int height) {
            out.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, key.format));
            return out ? Destination{out->pixels, out->pitch} : Destination{};
        },
        [](bool) {});
    // The surface exists before its pixels are checked, so `loaded` decides, not whether `out` is
    // set.
    return loaded ? std::move(out) : nullptr;
}

SdlPtr<SDL_Texture> PictureDiskCache::LoadTexture(const Key& key, SDL_Renderer* renderer,
                                                  OpaqueRows* opaque) {
    SdlPtr<SDL_Texture> out;
    const bool loaded = Read(
        key, opaque,
        [&](int width, int height) {
            out.reset(SDL_CreateTexture(renderer, key.format, SDL_TEXTUREACCESS_STREAMING, width, height));
            Destination into;
            // After a failed lock the pixels must be null: Read then stops without calling `done`,
            // and nothing unlocked is unlocked.
            if (out && SDL_LockTexture(out.get(), nullptr, &into.pixels, &into.pitch) != 0) {
                into = Destination{};
            }
            return into;
        },
        [&](bool) { SDL_UnlockTexture(out.get()); });
    return loaded ? std::move(out) : nullptr;
}

// Sides above kMaxSide are refused because Read would reject them, and rows are checked before
// they are narrowed to 16 bits.
bool PictureDiskCache::Store(const Key& key, SDL_Surface& picture, OpaqueRows opaque) {
    if (picture.format->format != key.format || SDL_BYTESPERPIXEL(key.format) != 4 || picture.w < 1 ||
        picture.h < 1 || picture.w > kMaxSide || picture.h > kMaxSide || opaque.top < 0 ||
        opaque.top > opaque.bottom || opaque.bottom > picture.h) {
        return false;
    }
    // Some surfaces have valid pixels only while locked. The lock is held through the checksum and
    // the writing, so no return may come before the unlock below.
    const bool locked = SDL_MUSTLOCK(&picture) && SDL_LockSurface(&picture) == 0;
    if (SDL_MUSTLOCK(&picture) && !locked) {
        return false;
    }
    const size_t row = static_cast<size_t>(picture.w) * 4u;
    const uint64_t bytes = sizeof(Header) + row * static_cast<size_t>(picture.h);
    std::error_code ec;
    // The error is not looked at here: without a folder, making the temporary file fails and Store
    // returns false.
    fs::create_directories(m_folder, ec);
    Trim(bytes);
    Header h;
    h.contentHash = key.contentHash;
    h.contentSize = key.contentSize;
    h.askedWidth = key.width;
    h.askedHeight = key.height;
    h.format = key.format;
    h.width = picture.w;
    h.height = picture.h;
    h.opaqueTop = static_cast<uint16_t>(opaque.top);
    h.opaqueBottom = static_cast<uint16_t>(opaque.bottom);
    h.checksum = Checksum(picture.pixels, picture.pitch, picture.w, picture.h, opaque);
    const fs::path target = FileOf(key);
    std::string temp = target.string() + ".tmp.XXXXXX";
    // A fresh name made exclusively: nothing sitting at our names is followed or written into. A cache is
    // not worth a flush to disk: a file cut short by a power cut does not pass `Load`.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    bool ok = fd >= 0 && WriteExactly(fd, &h, sizeof h);
    for (int y = 0; ok && y < picture.h; ++y) {
        ok = WriteExactly(
            fd, static_cast<const unsigned char*>(picture.pixels) + static_cast<size_t>(y) * picture.pitch,
            row);
    }
    if (locked) {
        SDL_UnlockSurface(&picture);
    }
    if (fd >= 0) {
        // close stands first so that it runs even after a failed write; it can itself report a
        // write error.
        ok = ::close(fd) == 0 && ok;
    }
    if (ok) {
        // Replaces an older file of that name in one step, so a reader opens either the old file
        // or the new one.
        ok = ::rename(temp.c_str(), target.c_str()) == 0;
    }
    if (!ok) {
        if (fd >= 0) {
            ::unlink(temp.c_str());
        }
        return false;
    }
    ++m_stores;
    m_total += bytes;
    return true;
}

void PictureDiskCache::Trim(uint64_t incoming) {
    // The folder is listed at the first write of a run and again only when the run's writes pass the limit.
    if (m_listed && m_total + incoming <= m_byteLimit) {
        return;
    }
    m_listed = true;
    struct Kept {
        fs::path path;
        fs::file_time_type time;
        uint64_t size;
    };
    std::vector<Kept> kept;
    uint64_t total = 0;
    const auto now = fs::file_time_type::clock::now();
    std::error_code ec;
    // The error-code forms do not throw. A folder that cannot be listed ends the loop and counts
    // as empty.
    for (fs::directory_iterator it(m_folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code e;
        // Links and folders are never ours.
        if (!it->is_regular_file(e) || it->is_symlink(e)) {
            continue;
        }
        const auto time = it->last_write_time(e);
        if (name.find(kTempMark) != std::string::npos) {
            // Left by a run that was broken off; one of another run still writing is younger than this.
            if (!e && now - time > std::chrono::minutes(1)) {
                fs::remove(it->path(), e);
            }
            continue;
        }
        // Files of other names are neither counted nor removed.
        if (!EndsWith(name, kExtension)) {
            continue;
        }
        const uint64_t size = it->file_size(e);
        if (!e) {
            kept.push_back({it->path(), time, size});
            total += size;
        }
    }
    m_total = total;
    if (total + incoming <= m_byteLimit) {
        return;
    }
    std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.time < b.time; });
    // With a limit of 100, files of 40, 30 and 25 from oldest to newest and 20 incoming, the total
    // would be 115; removing the 40 gives 75 and the loop stops.
    for (const Kept& k : kept) {
        if (total + incoming <= m_byteLimit) {
            break;
        }
        std::error_code e;
        // A file that cannot be removed stays in the total, and the next oldest is tried.
        if (fs::remove(k.path, e)) {
            total -= k.size;
        }
    }
    m_total = total;
}

}  // namespace Vantry::Platform
