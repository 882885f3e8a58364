/*
 * Sets up the services of one run and drives them frame by frame. A frame takes stop signals and
 * backend input first, then runs behaviours and routines and draws, and frees nodes and swaps
 * scenes only at its end. Quit requests from a signal, the window or the quit gate meet in one
 * flag, and the listeners who save data hear of it when the flag is first set. Going to the
 * background tells the same listeners but leaves the flag alone.
 */
#include "platform/Runtime.h"

#include <algorithm>
#include <cmath>

#include "platform/CanvasScaler.h"
#include "platform/IBackend.h"
#include "platform/Node.h"
#include "platform/QuitGate.h"
#include "platform/audio/SilentAudioDevice.h"

namespace Vantry::Platform {

// Members are built in the order the header declares them. `options` has been moved from by the
// first one, so the later ones must read `m_options`. The stage and the scene manager receive this
// runtime while members declared after them do not exist yet.
Runtime::Runtime(RuntimeOptions options, IBackend& backend)
    : m_options(std::move(options)),
      m_log(m_options.echoLog, m_options.debugLog),
      m_backend(backend),
      m_resources(m_options.assetRoots),
      m_storage(m_options.dataFolder.empty() ? Storage::DefaultFolder() : m_options.dataFolder),
      m_audio(std::make_unique<SilentAudioDevice>()),
      m_web(std::make_unique<NoWebClient>()),
      m_clock(std::make_unique<SystemClock>()),
      m_stage(this),
      m_links(m_stage),
      m_scenes(*this) {
    if (m_options.stopOnSignals) {
        m_stopSignals = std::make_unique<StopSignals>();
    }
    m_pointersForget.Listen(m_stage, [this](const Node& n) { m_pointers.Forget(n); });
}

Runtime::~Runtime() {
    // The whole tree, the engine's kept nodes too, goes before the services its behaviours use while they
    // end.
    m_stage.FreeAll();
}

void Runtime::RequestQuit() {
    if (m_quit) {
        return;
    }
    // Set before the listeners are told, so a listener that asks to quit again returns at the
    // check above instead of starting a second round.
    m_quit = true;
    TellLeaving();
}

// The first callback ends the run, the second clears `m_quitGate` so that a later call can open a
// new gate. Once the run is quitting no new gate opens, and the result is null when none was up.
QuitGate* Runtime::OpenQuitGate() {
    if (m_quitGate == nullptr && !m_quit) {
        m_quitGate = QuitGate::Show(
            m_stage, [this] { RequestQuit(); }, [this] { m_quitGate = nullptr; });
    }
    return m_quitGate;
}

int Runtime::SubscribeLeaving(std::function<void()> callback) {
    const int handle = m_nextLeavingHandle++;
    m_leaving.push_back({handle, std::move(callback)});
    return handle;
}

void Runtime::UnsubscribeLeaving(int handle) {
    std::erase_if(m_leaving, [&](const LeavingListener& l) { return l.handle == handle; });
}

void Runtime::TellLeaving() {
    // A copy: listeners may subscribe or leave while they are told.
    const std::vector<LeavingListener> listeners = m_leaving;
    for (const auto& l : listeners) {
        // The live list is searched again before each call. If listener 1 unsubscribes listener 2,
        // then 2 is in the copy but is not called, as what its callback captured may be gone.
        // Handles count up and are not reused, so a newcomer cannot pass for one that left.
        const bool still = std::any_of(m_leaving.begin(), m_leaving.end(),
                                       [&](const LeavingListener& x) { return x.handle == l.handle; });
        if (still && l.callback) {
            l.callback();
        }
    }
}

void Runtime::SetAudio(std::unique_ptr<IAudioDevice> audio) {
    m_audio = audio != nullptr ? std::move(audio) : std::make_unique<SilentAudioDevice>();
}

void Runtime::SetWebClient(std::unique_ptr<IWebClient> web) {
    m_web = web != nullptr ? std::move(web) : std::make_unique<NoWebClient>();
}

void Runtime::SetClock(std::unique_ptr<IClock> clock) {
    m_clock = clock != nullptr ? std::move(clock) : std::make_unique<SystemClock>();
}

Vector2 Runtime::ScreenSize() const {
    return m_backend.ScreenSize();
}

bool Runtime::Boot(std::string* error) {
    BuildList list;
    std::string why;
    const auto file = m_resources.Find("scenes/build.json");
    if (file.empty()) {
        why = "no scenes/build.json in the asset folders";
    } else if (BuildList::Load(file, list, why) && list.Count() == 0) {
        why = file.string() + ": the build list is empty";
    }
    // A filled `why` is the only sign of failure here, so BuildList::Load has to give a reason
    // when it returns false.
    if (!why.empty()) {
        Log::Error(why);
        if (error != nullptr) {
            *error = why;
        }
        return false;
    }
    m_scenes.SetBuildList(std::move(list));
    return m_scenes.LoadNow(m_scenes.GetBuildList().NameAt(0), error);
}

void Runtime::ApplyScalers() {
    const Vector2 screen = ScreenSize();
    for (const auto& root : m_stage.Roots()) {
        if (const CanvasScaler* s = root->GetScaler()) {
            s->Apply(*root, screen);
        }
    }
}

void Runtime::Step(float dt) {
    // NaN needs the isfinite test: it compares false with any number and would slip past both
    // limits. A negative or non-finite time becomes 0, and 0.4 becomes 0.25.
    if (!std::isfinite(dt) || dt < 0.0f) {
        dt = 0.0f;
    }
    m_dt = dt > kMaxFrameTime ? kMaxFrameTime : dt;
    if (m_stopSignals && m_stopSignals->TakeRequest()) {
        RequestQuit();
    }
    m_stage.BeginFrame();
    m_input.NewFrame();
    // Canvases are fitted before the events are handled, so pointers meet the layout of the
    // current screen size.
    ApplyScalers();
    m_events.clear();
    m_backend.PollInput(m_events);
    for (const auto& ev : m_events) {
        switch (ev.type) {
            case InputEvent::Type::Quit:
                RequestQuit();
                break;
            case InputEvent::Type::Background:
                TellLeaving();
                break;
            case InputEvent::Type::KeyDown:
                m_input.Press(ev.key);
                if (ev.key == Key::Escape && m_options.escapeOpensQuitGate) {
                    // A second Escape takes the gate away again.
                    if (m_quitGate != nullptr) {
                        m_quitGate->Close();
                    } else {
                        OpenQuitGate();
                    }
                }
                break;
            case InputEvent::Type::PointerDown:
                m_input.PressPointer();
                m_pointers.Handle(ev, m_stage);
                break;
            default:
                m_pointers.Handle(ev, m_stage);
                break;
        }
    }
    m_input.SetPointersHeld(static_cast<int>(m_pointers.ActivePointers()));
    m_stage.StartPending();
    m_stage.UpdateBehaviours(m_dt);
    // Finished transfers are seen by the routines waiting for them in this same frame.
    m_web->Poll();
    m_stage.StepRoutines();
    m_backend.Present(m_stage, m_resources);
    // Nodes are freed and scenes swapped after drawing, when no behaviour or routine of this frame
    // is still to run.
    m_stage.FreePending();
    m_scenes.ApplyPending();
    ++m_frame;
}

}  // namespace Vantry::Platform
