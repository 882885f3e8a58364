#pragma once

#include "pretend/events/BaseSenderEv.h"
#include "pretend/events/PressType.h"

namespace Vantry::Pretend {

// A press phase; no component of this game sends one.
class PressSenderEv : public BaseSenderEv {
public:
    PressSenderEv() = default;
    // Copies the two ids of a configured event; the fields of this type keep their defaults.
    explicit PressSenderEv(const BaseSenderEv& other) : BaseSenderEv(other) {}

    void Fields(Platform::FieldVisitor& v) {
        BaseSenderEv::Fields(v);
        v.Field("m_type", m_type);
    }

    PressType m_type = PressType::Hold;
};

}  // namespace Vantry::Pretend
