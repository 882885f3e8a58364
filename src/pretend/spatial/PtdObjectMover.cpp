/*
 * Places each listed node against one edge of the main area, once, from a routine started with the
 * scene. Until that routine resumes, the free listener clears pointers to nodes that go away, and
 * PlaceObjects skips what has been cleared.
 */
#include "pretend/spatial/PtdObjectMover.h"

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Stage.h"

namespace Vantry::Pretend {

void PtdObjectMover::StartSceneController(Core::ISceneStarter& /*sceneStarter*/) {
    if (Platform::Stage* stage = GetNode().GetStage()) {
        m_freed.Listen(*stage, [this](const Platform::Node& n) {
            if (m_mainArea == &n) {
                m_mainArea = nullptr;
            }
            // The entry itself stays in the list with an empty node. No early exit either, as
            // several entries may name the same node.
            for (ObjectToMove& o : m_objects) {
                if (o.m_rect == &n) {
                    o.m_rect = nullptr;
                }
            }
        });
    }
    StartRoutine(InitObjectsPos());
}

float PtdObjectMover::RectHalfX(size_t index) const {
    // An index past the end gives 0 too, the same as an entry without a node.
    const Platform::Node* n = index < m_objects.size() ? m_objects[index].m_rect : nullptr;
    return n != nullptr ? n->Rect().Size().x * m_half : 0.0f;
}

float PtdObjectMover::RectHalfY(size_t index) const {
    const Platform::Node* n = index < m_objects.size() ? m_objects[index].m_rect : nullptr;
    return n != nullptr ? n->Rect().Size().y * m_half : 0.0f;
}

Platform::Routine PtdObjectMover::InitObjectsPos() {
    co_await Platform::NextFrame{};
    PlaceObjects();
}

void PtdObjectMover::PlaceObjects() {
    if (m_mainArea == nullptr) {
        Platform::Log::Info("object mover on " + GetNode().Name() + " has no main area; nothing is placed");
        return;
    }
    const Platform::Vector2 area = m_mainArea->Rect().Size() * m_half;
    for (size_t i = 0; i < m_objects.size(); ++i) {
        Platform::Node* n = m_objects[i].m_rect;
        if (n == nullptr) {
            continue;
        }
        // Only the coordinate across the chosen edge is replaced; the other keeps its value.
        Platform::Vector2 pos = n->Rect().AnchoredPosition();
        switch (m_objects[i].m_anchoredPosition) {
            case Position::right:
                // Positions count from the middle of the main area. With an area 1000 wide and a
                // node 200 wide, right gives 500 - 100 = 400 and left gives 100 - 500 = -400.
                pos.x = area.x - RectHalfX(i);
                break;
            case Position::top:
                pos.y = area.y - RectHalfY(i);
                break;
            case Position::bottom:
                pos.y = RectHalfY(i) - area.y;
                break;
            case Position::left:
                pos.x = RectHalfX(i) - area.x;
                break;
            default:
                // Goes on with the next entry, so a stored value outside the enum leaves its node
                // untouched.
                continue;
        }
        n->Rect().SetAnchoredPosition(pos);
    }
}

}  // namespace Vantry::Pretend
