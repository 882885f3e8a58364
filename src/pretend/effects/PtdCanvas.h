#pragma once

#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "platform/Vector2.h"
#include "pretend/PtdComponentBase.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

// A paintable area with a fixed set of dabs made at start from a reference picture. Each new place the tool
// reaches takes the next dab; past the last one a recyclable canvas moves its oldest dab, another keeps
// moving its last.
class PtdCanvas : public PtdComponentBase {
public:
    VANTRY_BEHAVIOUR(PtdCanvas)

    void Fields(Platform::FieldVisitor& v) override {
        v.Field("m_canvasArea", m_canvasArea);
        v.Field("m_reference", m_reference);
        v.Field("m_size", m_size);
        v.Field("m_maxCapacity", m_maxCapacity);
        v.Field("m_isRecycleable", m_isRecycleable);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    // `pos` is a world position.
    void Draw(Platform::Vector2 pos, Platform::Color color);
    // Makes `img`, or a new copy of the reference when none is given, a hidden dab of the canvas.
    void CreateRenderer(Platform::Node* img);
    // False when a shown dab already stands at `pos`.
    bool CanDraw(Platform::Vector2 pos) const;

    const std::vector<Platform::Node*>& Renderers() const { return m_renderers; }
    std::size_t CurIdx() const { return m_curIdx; }

    // The paintable area and the parent of the dabs.
    Platform::Node* m_canvasArea = nullptr;
    // The first dab and the template of the others: a node with an image.
    Platform::Node* m_reference = nullptr;
    Platform::Vector2 m_size{10, 10};
    std::int32_t m_maxCapacity = 0;
    bool m_isRecycleable = false;

private:
    void Forget(const Platform::Node& node);

    std::vector<Platform::Node*> m_renderers;
    std::size_t m_curIdx = 0;
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::Pretend
