#pragma once

#include "platform/Fields.h"
#include "pretend/PtdComponentBase.h"
#include "pretend/input/SwipeAxis.h"

namespace Ostrel::Cleaning {

// Spaces the children of its node evenly in a row or a column centred on the node, once every component of
// the scene has made its items (a palette copies its first item onto the same place for each sprite).
// Inactive children keep their place and take none.
class ScourRowLayout : public Vantry::Pretend::PtdComponentBase {
public:
    VANTRY_BEHAVIOUR(ScourRowLayout)

    void Fields(Vantry::Platform::FieldVisitor& v) override {
        v.Field("m_axis", m_axis);
        v.Field("m_spacing", m_spacing);
    }

    void OnStartGame() override { Arrange(); }
    void Arrange();

    Vantry::UI::SwipeAxis m_axis = Vantry::UI::SwipeAxis::Horizontal;
    // Layout units from the centre of one child to the next.
    float m_spacing = 100.0f;
};

}  // namespace Ostrel::Cleaning
