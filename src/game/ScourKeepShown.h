#pragma once

#include "platform/Fields.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"

namespace Ostrel::Cleaning {

// Keeps whether its object's node is shown in the object's saved record, so that something an event
// switched on or off (a lamp's light) is as the child left it on the next visit.
class ScourKeepShown : public Vantry::Pretend::PtdComponentActive,
                       public Vantry::Pretend::IUpdateableComponent {
public:
    VANTRY_BEHAVIOUR(ScourKeepShown)

    static constexpr const char* kKey = "shown";

    void Fields(Vantry::Platform::FieldVisitor& v) override { PtdComponentActive::Fields(v); }

    void OnLoaded() override;
    void UpdateComponent(float dt) override;

private:
    // What the record holds now: -1 before anything was written or read.
    int m_kept = -1;
};

}  // namespace Ostrel::Cleaning
