// Renders the game's SVG icon as a square PNG of one size: iconpng IN.svg SIZE OUT.png
#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    int size = 0;
    // With the wrong number of arguments argv[2] may not exist, so an empty text is parsed instead
    // and the check below prints the usage.
    const std::string_view sizeText = argc == 4 ? argv[2] : "";
    const auto [end, ec] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    // The end must be reached too: "64px" parses as 64 but stops at the p.
    if (argc != 4 || ec != std::errc() || end != sizeText.data() + sizeText.size() || size < 16 ||
        size > 1024) {
        std::fprintf(stderr, "usage: iconpng IN.svg SIZE OUT.png (SIZE from 16 to 1024)\n");
        return 2;
    }
    SDL_RWops* rw = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* drawn = rw != nullptr ? IMG_LoadSizedSVG_RW(rw, size, size) : nullptr;
    // The loader leaves the stream open, so it is closed here whether or not drawing worked.
    if (rw != nullptr) {
        SDL_RWclose(rw);
    }
    if (drawn == nullptr) {
        std::fprintf(stderr, "iconpng: cannot draw %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    // Conversion makes a separate surface, so the drawn one can be freed at once, even on failure.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    // Refuses a picture that is not square, such as 64x32 for SIZE 64.
    if (rgba == nullptr || rgba->w != size || rgba->h != size) {
        std::fprintf(stderr, "iconpng: %s did not come out %dx%d\n", argv[1], size, size);
        SDL_FreeSurface(rgba);
        return 1;
    }
    const int rc = IMG_SavePNG(rgba, argv[3]);
    SDL_FreeSurface(rgba);
    if (rc != 0) {
        std::fprintf(stderr, "iconpng: cannot write %s: %s\n", argv[3], SDL_GetError());
        return 1;
    }
    return 0;
}
