/*
 * Writes silent WAV clips to a scratch folder and builds a headless world around them, with an
 * AudioSystem, an SfxManager and a pool of CSound players on child nodes. The tree is put together
 * first, then handed to the stage, and InitSystem runs last, so the manager has its clip folder
 * and players by then. Time moves when a test calls Step, which drives the system directly. The
 * public pointers do not own anything: they point into the tree held by the stage.
 */
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioSystem.h"
#include "audio/CSound.h"
#include "audio/SfxManager.h"
#include "platform/Node.h"
#include "testkit/HeadlessWorld.h"

namespace Scour::Testing {

// Silent 16-bit mono clips of a given length, in a scratch asset folder.
class SoundFolder {
public:
    // The counter gives each folder in one process its own name, so two worlds alive in the same
    // test do not share clips or delete each other's.
    SoundFolder() {
        static int counter = 0;
        m_root = std::filesystem::temp_directory_path() /
                 ("audio-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / kFolder);
    }
    ~SoundFolder() { std::filesystem::remove_all(m_root); }
    const std::filesystem::path& Root() const { return m_root; }
    // Not "sounds": the game's own sounds are in the asset folders too, and must not mix in.
    static constexpr const char* kFolder = "testsounds";

    // 8000 frames per second, so lengths in eighths of a second are exact.
    void Write(const std::string& name, float seconds) const {
        // Fractions of a frame are cut off. Half a second gives 4000 frames, which is 8000 bytes
        // of samples.
        const auto frames = static_cast<std::uint32_t>(seconds * 8000.0f);
        std::ofstream out(m_root / kFolder / (name + ".wav"), std::ios::binary);
        // Bytes go out lowest first, as RIFF asks, whatever the byte order of the host.
        auto put32 = [&out](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) {
                out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
            }
        };
        auto put16 = [&out](std::uint16_t v) {
            out.put(static_cast<char>(v & 0xFF));
            out.put(static_cast<char>(v >> 8));
        };
        out.write("RIFF", 4);
        // The RIFF size counts what follows this field: 36 bytes of headers plus the samples, so
        // 8036 for a half-second clip.
        put32(36 + frames * 2);
        out.write("WAVEfmt ", 8);
        // The format chunk is 16 bytes: PCM, one channel, 8000 frames and 16000 bytes per second,
        // 2 bytes per frame, 16 bits per sample.
        put32(16);
        put16(1);
        put16(1);
        put32(8000);
        put32(16000);
        put16(2);
        put16(16);
        out.write("data", 4);
        put32(frames * 2);
        const std::vector<char> zeros(frames * 2, 0);
        out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
    }

private:
    std::filesystem::path m_root;
};

// An audio system with one effects manager and a pool of players, live in a headless world.
class AudioTestWorld {
public:
    explicit AudioTestWorld(int players = 4) {
        m_sounds.Write("pop", 0.5f);
        m_sounds.Write("splash", 1.0f);
        m_sounds.Write("bg_game", 1.0f);
        m_sounds.Write("bg_menu", 1.0f);
        m_sounds.Write("bg_intro", 1.0f);
        m_world = std::make_unique<HeadlessWorld>(Vantry::Platform::Vector2{1280, 800},
                                                  std::vector<std::filesystem::path>{m_sounds.Root()});
        auto root = std::make_unique<Vantry::Platform::Node>("Audio");
        system = &root->AddBehaviour<Vantry::Audio::AudioSystem>();
        sfx = &root->AddBehaviour<Vantry::Audio::SfxManager>();
        sfx->m_path = SoundFolder::kFolder;
        for (int i = 0; i < players; ++i) {
            auto child = std::make_unique<Vantry::Platform::Node>("Sound" + std::to_string(i));
            // Tests rely on this order: the first request goes to m_sources[0].
            sfx->m_sources.push_back(&child->AddBehaviour<Vantry::Audio::CSound>());
            root->AddChild(std::move(child));
        }
        node = m_world->GetStage().AddRoot(std::move(root));
        system->InitSystem();
    }

    // An eighth of a second is exact in binary, so a 0.5 s clip is over after exactly four steps
    // with no rounding drift.
    void Step(int frames = 1, float dt = 0.125f) {
        for (int i = 0; i < frames; ++i) {
            system->UpdateSystem(dt);
        }
    }
    int BusyCount() const {
        int n = 0;
        for (auto* s : sfx->m_sources) {
            // A taken player has an active node and a free one an inactive node, so a clip still
            // waiting out its delay counts as busy.
            n += s->GetNode().IsActiveSelf() ? 1 : 0;
        }
        return n;
    }
    HeadlessWorld& World() { return *m_world; }

    Vantry::Audio::AudioSystem* system = nullptr;
    Vantry::Audio::SfxManager* sfx = nullptr;
    Vantry::Platform::Node* node = nullptr;

private:
    // Declared before the world so that it is destroyed after it: the clips stay on disk as long
    // as the world exists.
    SoundFolder m_sounds;
    std::unique_ptr<HeadlessWorld> m_world;
};

}  // namespace Scour::Testing
