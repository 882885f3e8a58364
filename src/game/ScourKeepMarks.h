#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Fields.h"
#include "platform/Vector2.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"

namespace Vantry::Pretend {
class PtdCanvas;
class PtdRenderer;
}  // namespace Vantry::Pretend

namespace Ostrel::Cleaning {

// Keeps what a child drew on its object, the dabs of its canvases and the stamps of its stamp components,
// in the object's saved record, and puts it back when the object is loaded: a drawing is still on the
// wall when the child comes back. Places are kept inside the canvas, so they follow it on any screen.
class ScourKeepMarks : public Vantry::Pretend::PtdComponentActive,
                       public Vantry::Pretend::IUpdateableComponent {
public:
    VANTRY_BEHAVIOUR(ScourKeepMarks)

    // Followed by the component id of the canvas or stamp component whose marks it holds.
    static constexpr const char* kKey = "marks";

    void Fields(Vantry::Platform::FieldVisitor& v) override { PtdComponentActive::Fields(v); }

    void InitComponent(Vantry::Core::ISceneStarter& sceneStarter,
                       Vantry::Pretend::IGameController& gameController) override;
    void OnLoaded() override;
    void UpdateComponent(float dt) override;

private:
    // What was last written for one canvas or stamp component; a change of it writes the marks again.
    struct Seen {
        std::size_t count = 0;
        std::size_t next = 0;
        Vantry::Platform::Vector2 last;
    };

    void RestoreCanvas(Vantry::Pretend::PtdCanvas& canvas, const std::string& text);
    void RestoreStamps(Vantry::Pretend::PtdRenderer& stamps, const std::string& text);
    void KeepCanvas(Vantry::Pretend::PtdCanvas& canvas, Seen& seen);
    void KeepStamps(Vantry::Pretend::PtdRenderer& stamps, Seen& seen);

    std::vector<Vantry::Pretend::PtdCanvas*> m_canvases;
    std::vector<Vantry::Pretend::PtdRenderer*> m_stamps;
    std::vector<Seen> m_seenCanvases;
    std::vector<Seen> m_seenStamps;
};

}  // namespace Ostrel::Cleaning
