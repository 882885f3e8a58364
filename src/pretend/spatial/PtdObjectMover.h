#pragma once

#include <cstdint>
#include <vector>

#include "core/ISceneController.h"
#include "platform/Behaviour.h"
#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "platform/Routine.h"

namespace Vantry::Pretend {

// Pushes chosen nodes flush against an edge of the scene's main area one frame after the scene starts, so
// edge-bound decorations and buttons sit at the border whatever the screen's proportions.
class PtdObjectMover : public Platform::Behaviour, public Core::ISceneController {
public:
    VANTRY_BEHAVIOUR(PtdObjectMover)

    enum class Position : std::int32_t { right = 0, top = 1, bottom = 2, left = 3 };

    struct ObjectToMove {
        void Fields(Platform::FieldVisitor& v) {
            v.Field("m_anchoredPosition", m_anchoredPosition);
            v.Field("m_rect", m_rect);
        }

        Position m_anchoredPosition = Position::right;
        Platform::Node* m_rect = nullptr;
    };

    static constexpr float m_half = 0.5f;

    void Fields(Platform::FieldVisitor& v) override {
        v.Field("m_mainArea", m_mainArea);
        v.Field("m_objects", m_objects);
    }

    void InitSceneController(Core::ISceneStarter& /*sceneStarter*/) override {}
    void StartSceneController(Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float /*dt*/) override {}

    // Half the width or height of the node of entry `index`; 0 for an entry without a node.
    float RectHalfX(size_t index) const;
    float RectHalfY(size_t index) const;
    // Waits one frame, so the layout has its final size, then places every entry.
    Platform::Routine InitObjectsPos();
    // The placement itself.
    void PlaceObjects();

    Platform::Node* m_mainArea = nullptr;
    std::vector<ObjectToMove> m_objects;

private:
    // Nodes freed before the placement are not placed.
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::Pretend
