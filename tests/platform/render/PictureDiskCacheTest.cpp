/*
 * Exercises a cache that keeps drawn pictures as files, one for each key of drawing, asked size
 * and pixel format. The tests store a picture through one cache object and load it through another
 * on the same folder, which stands for a later run of the program. In between they damage the
 * file, change its time or ask under a different key. The counters tell a plain miss from a
 * rejected file. Further checks cover the opaque rows kept beside the pixels, loading straight
 * into a texture, and the removal of old files to stay within a size limit.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdl/PictureDiskCache.h"

using namespace Vantry::Platform;
namespace fs = std::filesystem;

namespace {

// Four bytes a pixel, which the helpers below count on when they treat a row as Uint32 values.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
// Where the header keeps the picture's own width and height (after magic, version, hash, content size,
// asked width and height and format).
constexpr std::streamoff kWidthAt = 36;
// These offsets repeat the cache's header layout by hand and must change along with it; otherwise
// the damage below lands on the wrong field.
constexpr std::streamoff kVersionAt = 4;
// The opaque rows, two 16-bit numbers after the width and height.
constexpr std::streamoff kOpaqueRowsAt = 44;
// The pixels start here, so a 5 x 3 picture makes a file of 56 + 60 = 116 bytes.
constexpr size_t kHeaderBytes = 56;

// Gives each test a folder named by process id and test name, so tests running side by side don't
// share files. The folder is cleared but not created here: the first Store has to work without it.
class PictureDiskCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("scour-picture-cache-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A picture of `w` x `h` whose every pixel differs from the others.
    static SdlPtr<SDL_Surface> Picture(int w, int h, Uint32 seed = 1) {
        SdlPtr<SDL_Surface> s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kFormat));
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<unsigned char*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < w; ++x) {
                // The set top bit keeps alpha at 0x80 or more without making the pixels opaque,
                // and the seed tells pictures apart. With seed 1 the first pixel is 0x80010203 and
                // the second 0x800c0f14, so a shifted or swapped row shows up.
                row[x] = 0x80000000u | (seed * 0x010203u + static_cast<Uint32>(y * w + x) * 0x0b0d11u);
            }
        }
        return s;
    }
    // Copies row by row and leaves out the padding, so surfaces of different pitch can be
    // compared.
    static std::vector<Uint32> Pixels(const SDL_Surface& s) {
        std::vector<Uint32> out;
        for (int y = 0; y < s.h; ++y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const unsigned char*>(s.pixels) + y * s.pitch);
            out.insert(out.end(), row, row + s.w);
        }
        return out;
    }
    static std::string Bytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Opened for reading and writing so that the file keeps its length and its other bytes; a
    // plain output stream would empty it first. The file must already exist.
    static void Overwrite(const fs::path& p, std::streamoff at, const std::string& bytes) {
        std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(at);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // Eight bytes in the machine's own order, to lie over the header's width and height together.
    static std::string Int32s(int32_t a, int32_t b) {
        std::string s(8, '\0');
        std::memcpy(s.data(), &a, 4);
        std::memcpy(s.data() + 4, &b, 4);
        return s;
    }

    fs::path folder;
    const PictureDiskCache::Key key = PictureDiskCache::KeyOf("<svg width='5' height='3'/>", 5, 3, kFormat);
};

}  // namespace

TEST_F(PictureDiskCacheTest, APictureComesBackAsItWasKeptAndOnlyForItsOwnKey) {
    const SdlPtr<SDL_Surface> picture = Picture(5, 3);
    {
        // This cache is gone before the next one is made, so the picture can come back from disk
        // alone.
        PictureDiskCache cache(folder);
        EXPECT_EQ(cache.Load(key), nullptr) << "nothing kept yet";
        EXPECT_EQ(cache.Rejects(), 0) << "a missing file is no damage";
        ASSERT_TRUE(cache.Store(key, *picture));
        EXPECT_EQ(cache.Stores(), 1);
    }
    // Another run.
    PictureDiskCache cache(folder);
    const SdlPtr<SDL_Surface> back = cache.Load(key);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->format->format, kFormat);
    EXPECT_EQ(Pixels(*back), Pixels(*picture));
    EXPECT_EQ(cache.Loads(), 1);

    struct Other {
        const char* what;
        PictureDiskCache::Key key;
    };
    // Each key differs from the stored one in a single part. A height of 0 leaves the height to
    // the drawing's aspect; it counts as a key of its own, even where the picture would come out
    // the same size.
    const Other others[] = {
        {"the drawing changed", PictureDiskCache::KeyOf("<svg width='5' height='4'/>", 5, 3, kFormat)},
        {"another width", PictureDiskCache::KeyOf("<svg width='5' height='3'/>", 6, 3, kFormat)},
        {"its aspect kept", PictureDiskCache::KeyOf("<svg width='5' height='3'/>", 5, 0, kFormat)},
        {"another format",
         PictureDiskCache::KeyOf("<svg width='5' height='3'/>", 5, 3, SDL_PIXELFORMAT_ABGR8888)},
    };
    for (const Other& o : others) {
        SCOPED_TRACE(o.what);
        EXPECT_EQ(cache.Load(o.key), nullptr);
    }
    // Asking under keys that were not stored is a plain miss and must not count as damage.
    EXPECT_EQ(cache.Rejects(), 0);
    // Nothing is kept in a format of other than four bytes a pixel, or of another format than the key's.
    SdlPtr<SDL_Surface> wide(SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 24, SDL_PIXELFORMAT_RGB24));
    EXPECT_FALSE(cache.Store(PictureDiskCache::KeyOf("x", 5, 3, SDL_PIXELFORMAT_RGB24), *wide));
    EXPECT_FALSE(cache.Store(PictureDiskCache::KeyOf("x", 5, 3, SDL_PIXELFORMAT_ABGR8888), *picture));
}

TEST_F(PictureDiskCacheTest, ADamagedOrHostileFileIsIgnoredAndReplaced) {
    const SdlPtr<SDL_Surface> picture = Picture(5, 3);
    const PictureDiskCache::Key otherKey =
        PictureDiskCache::KeyOf("<svg width='5' height='3'/>", 5, 0, kFormat);
    // `apply` gets the file of the key that will be loaded and that of a second, sound picture.
    struct Damage {
        const char* what;
        std::function<void(const fs::path& file, const fs::path& other)> apply;
    };
    // Several cases look plausible on purpose. Rows {0, 3} fit a picture 3 high, so a range check
    // alone would pass them, while {0, 4} runs past it. 2^20 by 2^20 pixels wrap to 0 in 32 bits,
    // and -5 times -3 gives the same 15 pixels as the real size. 50 x 30 needs 6000 bytes where 60
    // are present. Strings with zero bytes are given their length, since a literal would otherwise
    // end at the first zero.
    const Damage damages[] = {
        {"cut short by a byte",
         [](const fs::path& f, const fs::path&) { fs::resize_file(f, fs::file_size(f) - 1); }},
        {"only its header", [](const fs::path& f, const fs::path&) { fs::resize_file(f, kHeaderBytes); }},
        {"cut inside its header", [](const fs::path& f, const fs::path&) { fs::resize_file(f, 20); }},
        {"empty", [](const fs::path& f, const fs::path&) { fs::resize_file(f, 0); }},
        {"a byte longer", [](const fs::path& f, const fs::path&) { std::ofstream(f, std::ios::app) << 'x'; }},
        {"zero-filled",
         [](const fs::path& f, const fs::path&) { Overwrite(f, 0, std::string(fs::file_size(f), '\0')); }},
        {"a pixel changed",
         [](const fs::path& f, const fs::path&) { Overwrite(f, kHeaderBytes + 9, "\x5a"); }},
        {"its opaque rows changed",
         [](const fs::path& f, const fs::path&) { Overwrite(f, kOpaqueRowsAt, std::string("\0\0\3\0", 4)); }},
        {"opaque rows beyond the picture",
         [](const fs::path& f, const fs::path&) { Overwrite(f, kOpaqueRowsAt, std::string("\0\0\4\0", 4)); }},
        {"written by the version before, without opaque rows",
         [](const fs::path& f, const fs::path&) { Overwrite(f, kVersionAt, std::string("\1\0\0\0", 4)); }},
        {"a huge size",
         [](const fs::path& f, const fs::path&) { Overwrite(f, kWidthAt, Int32s(1 << 20, 1 << 20)); }},
        {"a negative size",
         [](const fs::path& f, const fs::path&) { Overwrite(f, kWidthAt, Int32s(-5, -3)); }},
        {"a size the file does not hold",
         [](const fs::path& f, const fs::path&) { Overwrite(f, kWidthAt, Int32s(50, 30)); }},
        {"another key's file",
         [](const fs::path& f, const fs::path& o) {
             // The copy is a well-formed file, so it takes the key recorded inside to find that it
             // is the wrong one.
             fs::copy_file(o, f, fs::copy_options::overwrite_existing);
         }},
        {"a link to another key's file",
         [](const fs::path& f, const fs::path& o) {
             // What the link leads to is a sound file too, and a later Store that wrote through
             // the link would spoil it.
             fs::remove(f);
             fs::create_symlink(o, f);
         }},
        {"a named pipe",
         [](const fs::path& f, const fs::path&) {
             // Opening a pipe for plain reading waits for a writer, and none comes here, so a
             // cache that did so would hang the test.
             fs::remove(f);
             ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0);
         }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        // Starts each case from an empty folder, so no damage carries over to the next.
        fs::remove_all(folder);
        {
            PictureDiskCache cache(folder);
            ASSERT_TRUE(cache.Store(key, *picture));
            // Another seed, so that the other key's picture can be told from this one at the end.
            ASSERT_TRUE(cache.Store(otherKey, *Picture(5, 3, 7)));
            d.apply(cache.FileOf(key), cache.FileOf(otherKey));
        }
        PictureDiskCache cache(folder);
        EXPECT_EQ(cache.Load(key), nullptr);
        // A damaged file must count as one reject, not as a plain miss, though both give null.
        EXPECT_EQ(cache.Rejects(), 1);
        EXPECT_EQ(cache.Loads(), 0);
        // Drawn afresh and kept again: the next run finds it sound.
        ASSERT_TRUE(cache.Store(key, *picture));
        // The status is taken without following links, so a link still in place would fail here.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(cache.FileOf(key))));
        PictureDiskCache next(folder);
        const SdlPtr<SDL_Surface> back = next.Load(key);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(Pixels(*back), Pixels(*picture));
        EXPECT_EQ(next.Rejects(), 0);
        // The file linked to is left as it was.
        const SdlPtr<SDL_Surface> other = next.Load(otherKey);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(Pixels(*other), Pixels(*Picture(5, 3, 7)));
    }
}

TEST_F(PictureDiskCacheTest, TheOpaqueRowsComeBackWithThePictureIntoASurfaceOrStraightIntoATexture) {
    const SdlPtr<SDL_Surface> picture = Picture(5, 3);
    // Rows 1 and 2: the end is not included. No pixel of the picture is opaque, yet the store
    // succeeds, so the rows are the caller's word and are not checked against the pixels.
    const OpaqueRows rows{1, 3};
    {
        PictureDiskCache cache(folder);
        EXPECT_FALSE(cache.Store(key, *picture, OpaqueRows{2, 4})) << "more rows than the picture has";
        // Ends before it begins.
        EXPECT_FALSE(cache.Store(key, *picture, OpaqueRows{2, 1}));
        ASSERT_TRUE(cache.Store(key, *picture, rows));
    }
    PictureDiskCache cache(folder);
    OpaqueRows back;
    const SdlPtr<SDL_Surface> surface = cache.Load(key, &back);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(back, rows);
    EXPECT_EQ(Pixels(*surface), Pixels(*picture));

    // A software renderer draws into memory and needs no display. The surface is declared first
    // because it has to outlive the renderer, and the texture last because it has to go before it.
    SdlPtr<SDL_Surface> screen(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, kFormat));
    SdlPtr<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(screen.get()));
    ASSERT_NE(renderer, nullptr);
    // Reset so that the rows from the load above can't pass for those of the texture.
    back = OpaqueRows{};
    const SdlPtr<SDL_Texture> texture = cache.LoadTexture(key, renderer.get(), &back);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(back, rows);
    // Copied out as it is, the texture holds the picture's pixels.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    const SDL_Rect all{0, 0, 5, 3};
    ASSERT_EQ(SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &all), 0);
    // SDL may queue draw commands, and the surface is read directly below, so they have to be
    // carried out first.
    SDL_RenderFlush(renderer.get());
    SdlPtr<SDL_Surface> out(SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, kFormat));
    // Surfaces with alpha blend by default, which would mix these half-transparent pixels with the
    // empty target.
    SDL_SetSurfaceBlendMode(screen.get(), SDL_BLENDMODE_NONE);
    ASSERT_EQ(SDL_BlitSurface(screen.get(), &all, out.get(), nullptr), 0);
    EXPECT_EQ(Pixels(*out), Pixels(*picture));
    EXPECT_EQ(cache.Loads(), 2);
}

TEST_F(PictureDiskCacheTest, TheFilesUsedLongestAgoMakeRoomWithinTheLimit) {
    // Room for two pictures of 10x10 and a little more.
    const uint64_t one = kHeaderBytes + 10 * 10 * 4;
    const auto keyOf = [](const char* drawing) { return PictureDiskCache::KeyOf(drawing, 10, 10, kFormat); };
    const fs::path stray = folder / "notes.txt";
    {
        // One file takes 56 + 400 = 456 bytes and the limit is 1140: two files need 912 and fit, a
        // third would make 1368.
        PictureDiskCache cache(folder, 2 * one + one / 2);
        ASSERT_TRUE(cache.Store(keyOf("a"), *Picture(10, 10, 1)));
        ASSERT_TRUE(cache.Store(keyOf("b"), *Picture(10, 10, 2)));
        std::ofstream(stray) << "not a picture of ours";
        // "b" was written last, but "a" was used since.
        const auto now = fs::file_time_type::clock::now();
        // Times are set by hand because files written in quick succession may carry the same one.
        // "a" starts out as the older; loading it must renew its time, or the third store would
        // remove it instead of "b".
        fs::last_write_time(cache.FileOf(keyOf("b")), now - std::chrono::hours(2));
        fs::last_write_time(cache.FileOf(keyOf("a")), now - std::chrono::hours(3));
        EXPECT_NE(cache.Load(keyOf("a")), nullptr);
        ASSERT_TRUE(cache.Store(keyOf("c"), *Picture(10, 10, 3)));
    }
    PictureDiskCache cache(folder);
    EXPECT_NE(cache.Load(keyOf("a")), nullptr);
    EXPECT_EQ(cache.Load(keyOf("b")), nullptr);
    EXPECT_NE(cache.Load(keyOf("c")), nullptr);
    EXPECT_TRUE(fs::exists(stray)) << "only cache files are removed";
}
