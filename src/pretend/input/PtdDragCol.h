#pragma once

#include <vector>

#include "platform/Fields.h"
#include "pretend/input/PtdDragSnapBack.h"

namespace Vantry::Pretend {

// A snap-back that, while dragged, tests its check area against a list of drop targets. The first target
// hit ends the drag, locks the object where it is and sends the success event with the target's name
// appended to its event id. The snap-back event returns it and unlocks it.
class PtdDragCol : public PtdDragSnapBack {
public:
    VANTRY_BEHAVIOUR(PtdDragCol)

    void Fields(Platform::FieldVisitor& v) override {
        PtdDragSnapBack::Fields(v);
        v.Field("m_dropTargets", m_dropTargets);
    }

    void OnSwiping(const UI::SwipeEventData& ev) override;
    void CheckDragCollision(const UI::SwipeEventData& ev);

    std::vector<Platform::Node*> m_dropTargets;
};

}  // namespace Vantry::Pretend
