#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/BehaviourRegistry.h"
#include "platform/Clock.h"
#include "platform/FreeListener.h"
#include "platform/Input.h"
#include "platform/LinkOpener.h"
#include "platform/Log.h"
#include "platform/PictureCodec.h"
#include "platform/PointerDispatcher.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/Stage.h"
#include "platform/StopSignals.h"
#include "platform/Storage.h"
#include "platform/WebRequest.h"
#include "platform/audio/IAudioDevice.h"

namespace Vantry::Platform {

class IBackend;
class QuitGate;

struct RuntimeOptions {
    // Folders searched for scenes, prefabs, sprites and sounds, first match wins.
    std::vector<std::filesystem::path> assetRoots;
    std::filesystem::path dataFolder;
    bool echoLog = true;
    // The log keeps (and echoes) its debug lines too.
    bool debugLog = false;
    // SIGTERM and SIGINT stop the run (saving first) instead of ending the process at once.
    bool stopOnSignals = false;
    // No music in this run (sound effects still play); saved settings are left alone.
    bool noMusic = false;
    // Escape asks a grown-up (the quit gate) before it ends the run.
    bool escapeOpensQuitGate = true;
};

// The platform engine of one run: the live tree, scenes, input, resources, storage and the frame loop.
class Runtime {
public:
    // Longest frame time handed down; a longer gap (a pause, a debugger) counts as this.
    static constexpr float kMaxFrameTime = 0.25f;

    Runtime(RuntimeOptions options, IBackend& backend);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    BehaviourRegistry& Registry() { return m_registry; }
    Stage& GetStage() { return m_stage; }
    SceneManager& Scenes() { return m_scenes; }
    Resources& GetResources() { return m_resources; }
    Storage& GetStorage() { return m_storage; }
    // Silent until a device is set; none sets the silent one again.
    IAudioDevice& GetAudio() { return *m_audio; }
    void SetAudio(std::unique_ptr<IAudioDevice> audio);
    // Fails every request until a client is set; none sets that one again. Polled once per frame.
    IWebClient& Web() { return *m_web; }
    void SetWebClient(std::unique_ptr<IWebClient> web);
    // None until one is set: downloaded pictures cannot be decoded then.
    IPictureCodec* Pictures() const { return m_pictures.get(); }
    void SetPictureCodec(std::unique_ptr<IPictureCodec> codec) { m_pictures = std::move(codec); }
    // The system clock until another is set; none sets the system clock again.
    const IClock& GetClock() const { return *m_clock; }
    void SetClock(std::unique_ptr<IClock> clock);
    LinkOpener& Links() { return m_links; }
    const Input& GetInput() const { return m_input; }
    LogSink& GetLog() { return m_log; }
    IBackend& Backend() { return m_backend; }
    const RuntimeOptions& Options() const { return m_options; }
    Vector2 ScreenSize() const;

    // Reads the build list and loads build index 0. False, with the reason logged, when it cannot.
    bool Boot(std::string* error = nullptr);
    // One frame with frame time `dt` in seconds.
    void Step(float dt);
    float DeltaTime() const { return m_dt; }
    long FrameCount() const { return m_frame; }
    bool QuitRequested() const { return m_quit; }
    // Ends the run after this frame; the leaving listeners are told first (once).
    void RequestQuit();
    // Shows the quit gate (once; the one up already when it is); passing it ends the run as RequestQuit.
    QuitGate* OpenQuitGate();
    // The gate on the screen, or none.
    QuitGate* GetQuitGate() const { return m_quitGate; }

    // Listeners are told, on the main thread, when the run may end soon: the window is closed, the run is
    // asked to quit (a stop signal included), or the app goes to the background, where the system may end
    // it without another word. They save what must not be lost. They may subscribe and leave while told.
    int SubscribeLeaving(std::function<void()> callback);
    void UnsubscribeLeaving(int handle);
    void TellLeaving();

    // Fits every root canvas to the screen.
    void ApplyScalers();

private:
    RuntimeOptions m_options;
    LogSink m_log;
    IBackend& m_backend;
    BehaviourRegistry m_registry;
    Resources m_resources;
    Storage m_storage;
    // Before the stage: the players in the tree go first.
    std::unique_ptr<IAudioDevice> m_audio;
    std::unique_ptr<IWebClient> m_web;
    std::unique_ptr<IPictureCodec> m_pictures;
    std::unique_ptr<IClock> m_clock;
    Stage m_stage;
    LinkOpener m_links;
    SceneManager m_scenes;
    Input m_input;
    PointerDispatcher m_pointers;
    FreeListener m_pointersForget;
    std::vector<InputEvent> m_events;
    float m_dt = 0.0f;
    long m_frame = 0;
    bool m_quit = false;
    struct LeavingListener {
        int handle;
        std::function<void()> callback;
    };
    std::vector<LeavingListener> m_leaving;
    int m_nextLeavingHandle = 1;
    std::unique_ptr<StopSignals> m_stopSignals;
    QuitGate* m_quitGate = nullptr;
};

}  // namespace Vantry::Platform
