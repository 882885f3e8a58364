#pragma once

#include "audio/SfxData.h"
#include "platform/Fields.h"
#include "platform/Vector2.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/ResizeableImage.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/input/SwipeEventData.h"

namespace Vantry::Audio {
class SfxManager;
}
namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

// Lets the finger pick its object up, move it and let it go. A drag opens the game controller's interaction
// with the object at its start and has it processed (collision, fall, layering) at its end.
class PtdDraggable : public PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(PtdDraggable)

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_hasBeginEv", m_hasBeginEv);
        v.Field("m_beginEv", m_beginEv);
        v.Field("m_hasEndEv", m_hasEndEv);
        v.Field("m_endEv", m_endEv);
        v.Field("m_beginDragSfx", m_beginDragSfx);
        v.Field("m_endDragSfx", m_endDragSfx);
        v.Field("m_tapArea", m_tapArea);
        v.Field("m_parentRemains", m_parentRemains);
        v.Field("m_siblingRemains", m_siblingRemains);
        v.Field("m_onlyHorizontalMove", m_onlyHorizontalMove);
        v.Field("m_isUsingBorder", m_isUsingBorder);
        v.Field("m_border", m_border);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    // The gesture handler calls these; variants override them.
    virtual void OnStartSwipe(const UI::SwipeEventData& ev);
    virtual void OnSwiping(const UI::SwipeEventData& ev);
    virtual void OnEndSwipe(const UI::SwipeEventData& ev);

    bool CanStartDrag() const;
    // Keeps the drag target inside the border's rectangle, each axis on its own.
    void CheckOutOfBorder();
    bool IsDragging() const { return m_hasDragged; }

    bool m_hasBeginEv = false;
    BaseSenderEv m_beginEv;
    bool m_hasEndEv = false;
    BaseSenderEv m_endEv;
    Audio::SfxData m_beginDragSfx;
    Audio::SfxData m_endDragSfx;
    ResizeableImage m_tapArea;
    bool m_parentRemains = false;
    bool m_siblingRemains = false;
    bool m_onlyHorizontalMove = false;
    bool m_isUsingBorder = false;
    Platform::Node* m_border = nullptr;

protected:
    void PlaySfx(const Audio::SfxData& sfx) const;

    bool m_hasDragged = false;
    // None when the run has no audio system: drags still work, silently.
    Audio::SfxManager* m_sfxManager = nullptr;
    Platform::Node* m_dragTarget = nullptr;
    // Where the drag target was and where the finger pressed when the drag began.
    Platform::Vector2 m_grabPos;
    Platform::Vector2 m_grabScreen;
};

}  // namespace Vantry::Pretend
