#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/sdl/OpaqueRows.h"
#include "platform/sdl/SdlPtr.h"

namespace Vantry::Platform {

// Rasterised vector pictures kept on disk between runs, so that a later start copies pixels instead of
// drawing the files again. A picture is found by the bytes of its file, the size it was asked for and the
// pixel format. A cache file is outside input: one that is not exactly what its name promises (too short,
// too long, another key, sizes out of range, pixels that do not add up) is ignored and written again.
class PictureDiskCache {
public:
    struct Key {
        uint64_t contentHash = 0;
        uint64_t contentSize = 0;
        // The size asked for; a height of 0 keeps the drawing's aspect.
        int width = 0;
        int height = 0;
        Uint32 format = 0;
    };

    // Bytes of cache files kept in the folder; the oldest go first when a new one would pass this.
    static constexpr uint64_t kDefaultByteLimit = 96ull << 20;
    // Longest side of a picture read back.
    static constexpr int kMaxSide = 4096;

    explicit PictureDiskCache(std::filesystem::path folder, uint64_t byteLimit = kDefaultByteLimit);

    static Key KeyOf(std::string_view fileBytes, int width, int height, Uint32 format);
    // The cache file of a key in the folder.
    std::filesystem::path FileOf(const Key& key) const;
    const std::filesystem::path& Folder() const { return m_folder; }

    // The picture kept for the key, in the key's format, with its opaque rows as they were kept; none when
    // there is none or the file is not sound (logged, and left to be replaced by the next `Store`).
    SdlPtr<SDL_Surface> Load(const Key& key, OpaqueRows* opaque = nullptr);
    // The same read straight into a texture of `renderer` that is locked for it (a software renderer's
    // textures are plain memory), so that the pixels are neither copied again nor held twice.
    SdlPtr<SDL_Texture> LoadTexture(const Key& key, SDL_Renderer* renderer, OpaqueRows* opaque = nullptr);
    // Keeps a copy of a picture in the key's format for later runs, with its opaque rows, written whole under
    // a fresh name and renamed into place: a run broken off leaves no half file under the key's name. False
    // when it cannot (also for opaque rows the picture cannot have).
    bool Store(const Key& key, SDL_Surface& picture, OpaqueRows opaque = {});

    // Pictures read back, files found unsound, and files written, in this run.
    int Loads() const { return m_loads; }
    int Rejects() const { return m_rejects; }
    int Stores() const { return m_stores; }

private:
    // Where pixels read from a file go: `pixels` with `pitch` bytes from row to row, none when there is no
    // room; `done` hears whether they were read whole and sound.
    struct Destination {
        void* pixels = nullptr;
        int pitch = 0;
    };
    // Opens the key's file, checks its header and reads its pixels into what `place(width, height)` gives.
    template <class Place, class Done>
    bool Read(const Key& key, OpaqueRows* opaque, Place place, Done done);
    // Makes room for `incoming` bytes by removing the files used longest ago.
    void Trim(uint64_t incoming);

    std::filesystem::path m_folder;
    uint64_t m_byteLimit;
    bool m_listed = false;
    // Bytes of cache files in the folder as last listed, with those written since.
    uint64_t m_total = 0;
    int m_loads = 0;
    int m_rejects = 0;
    int m_stores = 0;
};

}  // namespace Vantry::Platform
