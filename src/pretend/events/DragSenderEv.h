#pragma once

#include "pretend/events/BaseSenderEv.h"
#include "pretend/events/DragType.h"

namespace Vantry::Pretend {

// A drag phase; no component of this game sends one.
class DragSenderEv : public BaseSenderEv {
public:
    DragSenderEv() = default;
    // Copies the two ids of a configured event; the fields of this type keep their defaults.
    explicit DragSenderEv(const BaseSenderEv& other) : BaseSenderEv(other) {}

    void Fields(Platform::FieldVisitor& v) {
        BaseSenderEv::Fields(v);
        v.Field("m_type", m_type);
    }

    DragType m_type = DragType::Began;
};

}  // namespace Vantry::Pretend
