/*
 * Sets up what the room benchmarks measure. Room boots the game without a window, loads a scene,
 * swaps in a version with multiplied objects when asked, and steps it until it is ready to be
 * drawn through Render into a software surface. Collect walks the same node tree and flattens it
 * into plain rectangles and pictures, with PictureAt making the pictures, so the same content can
 * be drawn without the stage renderer.
 */
#include "BenchRoom.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/GameBehaviours.h"
#include "platform/GroupAlpha.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"

using namespace Vantry::Platform;

namespace Scour::Bench {

namespace {

using Json = nlohmann::ordered_json;

// Every name in a copied subtree gets `suffix`.
void Rename(Json& node, const std::string& suffix) {
    if (node.contains("name") && node["name"].is_string()) {
        node["name"] = node["name"].get<std::string>() + suffix;
    }
    if (node.contains("children") && node["children"].is_array()) {
        for (auto& child : node["children"]) {
            Rename(child, suffix);
        }
    }
}

bool IsPretendObject(const Json& node) {
    // Looks at the node's own behaviours only, not at its children's; a node without the key
    // counts as having none.
    for (const auto& b : node.value("behaviours", Json::array())) {
        if (b.value("type", "") == "PtdObject") {
            return true;
        }
    }
    return false;
}

Uint8 Byte(float v) {
    // Rounds to the nearest step after clamping: 0.5 gives 127.5 and so 128, and 1.2 gives 255.
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::string RoomName() {
    const char* name = std::getenv("SCOUR_BENCH_ROOM");
    return name != nullptr && name[0] != '\0' ? name : "Bathroom";
}

std::string SceneWithCopies(const std::string& room, int copies, int& objects, std::string& error) {
    std::ifstream in(std::string(SCOUR_ASSETS_DIR) + "/scenes/" + room + ".json");
    // With exceptions off, a file that is missing or malformed comes back as a discarded value and
    // is handled below.
    Json doc = Json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("nodes")) {
        error = "the scene of " + room + " does not parse";
        return {};
    }
    int found = 0;
    for (auto& top : doc["nodes"]) {
        if (!top.contains("children") || !top["children"].is_array()) {
            continue;
        }
        for (auto& screen : top["children"]) {
            if (!screen.contains("children") || !screen["children"].is_array()) {
                continue;
            }
            // Copies are gathered here first, because appending to the children while looping over
            // them would invalidate the loop's iterators.
            Json extra = Json::array();
            for (const auto& child : screen["children"]) {
                if (!IsPretendObject(child)) {
                    continue;
                }
                ++found;
                // Starts at 1 because the original counts as the first: 5 objects with copies 3
                // gain 10 nodes, and objects becomes 15.
                for (int k = 1; k < copies; ++k) {
                    Json copy = child;
                    Rename(copy, "_copy" + std::to_string(k));
                    extra.push_back(std::move(copy));
                }
            }
            for (auto& e : extra) {
                screen["children"].push_back(std::move(e));
            }
        }
    }
    if (found == 0) {
        error = "no pretend objects below the screens of " + room;
        return {};
    }
    objects = found * copies;
    return doc.dump();
}

Room::Room(const std::string& scene, int copies) : backend({kWidth, kHeight}) {
    // The count in the name keeps the data of rooms with different copies apart.
    folder = std::filesystem::temp_directory_path() / ("scour-bench-room-" + std::to_string(copies));
    std::filesystem::create_directories(folder);
    RuntimeOptions opts;
    opts.assetRoots = {SCOUR_ASSETS_DIR, SCOUR_BUILD_ASSETS_DIR};
    opts.dataFolder = folder;
    opts.echoLog = false;
    runtime = std::make_unique<Runtime>(opts, backend);
    Ostrel::Cleaning::RegisterAllBehaviours(runtime->Registry());
    ok = runtime->Boot(&error) && runtime->Scenes().LoadNow(scene, &error);
    // The scene was already loaded as it is; here its nodes are replaced by those of the
    // multiplied text, under the same name and build index. With copies at 1 this is skipped and
    // objects stays 0.
    if (ok && copies > 1) {
        const std::string text = SceneWithCopies(scene, copies, objects, error);
        SceneLoader loader(runtime->Registry(), runtime->GetResources());
        std::vector<std::unique_ptr<Node>> roots;
        ok = !text.empty() && loader.LoadText(text, scene + ".json", roots, error);
        if (ok) {
            runtime->Scenes().Install(std::move(roots), scene,
                                      runtime->Scenes().GetBuildList().IndexOf(scene));
        }
    }
    // Let the entrance settle.
    for (int i = 0; ok && i < 240; ++i) {
        // 240 steps of 1/60 s make 4 seconds of game time, with nothing drawn yet.
        runtime->Step(kDt);
    }
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    // The renderer draws straight into surface and does not own it, so surface has to outlive it.
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    stageRenderer = std::make_unique<StageRenderer>(renderer.get());
    for (int i = 0; ok && i < kWarmFrames; ++i) {
        runtime->Step(kDt);
        Render();
    }
}

Room::~Room() {
    // Users go before what they use: the stage renderer holds the renderer's pointer, and the
    // runtime has its data in the folder deleted last. The error code keeps a failed delete from
    // throwing out of the destructor.
    stageRenderer.reset();
    renderer.reset();
    runtime.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

void Room::Render() {
    stageRenderer->Clear();
    stageRenderer->Draw(runtime->GetStage(), {static_cast<float>(kWidth), static_cast<float>(kHeight)});
    // SDL may queue draw commands; flushing makes the pixels get drawn inside this call, so timing
    // it covers the real work.
    SDL_RenderFlush(renderer.get());
}

SdlPtr<SDL_Surface> PictureAt(const std::string& file, bool vector, int width, int height) {
    SdlPtr<SDL_Surface> raw;
    if (vector) {
        if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
            raw.reset(IMG_LoadSizedSVG_RW(rw, width, height));
            // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not
            // decoding worked.
            SDL_RWclose(rw);
        }
    } else {
        raw.reset(IMG_Load(file.c_str()));
    }
    if (!raw) {
        return nullptr;
    }
    SdlPtr<SDL_Surface> argb(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    SdlPtr<SDL_Surface> out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!argb || !out) {
        return nullptr;
    }
    // Copies the pixels with their alpha unchanged. Blending onto the empty target would darken
    // see-through parts: white at alpha 128 would be stored as grey 128, then dimmed again when
    // drawn.
    SDL_SetSurfaceBlendMode(argb.get(), SDL_BLENDMODE_NONE);
    SDL_BlitScaled(argb.get(), nullptr, out.get(), nullptr);
    return out;
}

void Collect(const Node& node, const Affine2D& parent, float alpha, std::vector<BareDraw>& out,
             bool rasterise) {
    // Leaving here drops the whole subtree, as does an alpha of zero below.
    if (!node.IsActiveSelf()) {
        return;
    }
    const Affine2D world = parent * node.Rect().LocalToParent();
    if (const GroupAlpha* g = node.GetGroupAlpha()) {
        // Group alpha multiplies down the tree: 0.5 inside 0.5 gives 0.25. The image's own alpha
        // is applied to its draw only and does not reach the children.
        alpha *= std::clamp(g->Alpha(), 0.0f, 1.0f);
    }
    if (!(alpha > 0.0f)) {
        return;
    }
    if (const Image* image = node.GetImage()) {
        const Rect local = node.Rect().LocalRect();
        const Vector2 a = world.Apply({local.x, local.y});
        const Vector2 b = world.Apply({local.XMax(), local.YMax()});
        BareDraw d;
        // Stage y points up and SDL's down, so the top edge is kHeight minus the larger y: corners
        // at y 100 and 300 give top 500 and height 200. Taking min, max and fabs keeps the size
        // positive when a negative scale swaps the corners.
        d.rect = {static_cast<int>(std::lround(std::min(a.x, b.x))),
                  static_cast<int>(std::lround(kHeight - std::max(a.y, b.y))),
                  static_cast<int>(std::lround(std::fabs(b.x - a.x))),
                  static_cast<int>(std::lround(std::fabs(b.y - a.y)))};
        const Color c = image->GetColor();
        d.alpha = Byte(c.a * alpha);
        if (d.rect.w > 0 && d.rect.h > 0 && d.alpha > 0) {
            if (const Sprite* sprite = image->GetSprite()) {
                d.file = sprite->File();
                d.vector = sprite->IsVector();
                if (rasterise) {
                    d.picture = PictureAt(d.file, d.vector, d.rect.w, d.rect.h);
                    // A picture that does not decode adds no draw.
                    if (d.picture) {
                        SDL_SetSurfaceBlendMode(d.picture.get(), SDL_BLENDMODE_BLEND);
                        SDL_SetSurfaceAlphaMod(d.picture.get(), d.alpha);
                        out.push_back(std::move(d));
                    }
                } else {
                    out.push_back(std::move(d));
                }
            } else {
                // Packed as ARGB, matching the surface format: white at alpha 128 becomes
                // 0x80FFFFFF.
                d.color = (static_cast<Uint32>(d.alpha) << 24) | (static_cast<Uint32>(Byte(c.r)) << 16) |
                          (static_cast<Uint32>(Byte(c.g)) << 8) | Byte(c.b);
                out.push_back(std::move(d));
            }
        }
    }
    // Children follow their parent in the list, so they are drawn over it.
    for (const auto& child : node.Children()) {
        Collect(*child, world, alpha, out, rasterise);
    }
}

}  // namespace Scour::Bench
