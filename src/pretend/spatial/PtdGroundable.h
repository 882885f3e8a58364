#pragma once

#include "platform/Fields.h"
#include "pretend/PtdComponentBase.h"
#include "pretend/spatial/IGroundable.h"

namespace Vantry::Pretend {

// Marks an area of its object as a surface that falling objects land on.
class PtdGroundable : public PtdComponentBase, public IGroundable {
public:
    VANTRY_BEHAVIOUR(PtdGroundable)

    void Fields(Platform::FieldVisitor& v) override { v.Field("m_groundArea", m_groundArea); }

    // The surface touches the swept ground bound of the falling object.
    bool IsGrounded(const IGravityable& gravityable) const override;
    Platform::Rect GroundRect() const override;
    void ForgetArea(const Platform::Node& node) override {
        if (m_groundArea == &node) {
            m_groundArea = nullptr;
        }
    }

    Platform::Node* m_groundArea = nullptr;
};

}  // namespace Vantry::Pretend
