#pragma once

#include "pretend/events/BaseSenderEv.h"

namespace Vantry::Pretend {

// A random-number event template with its inclusive bounds.
class RandomNumberSenderEv : public BaseSenderEv {
public:
    RandomNumberSenderEv() = default;
    // Copies the two ids of a configured event; the fields of this type keep their defaults.
    explicit RandomNumberSenderEv(const BaseSenderEv& other) : BaseSenderEv(other) {}

    void Fields(Platform::FieldVisitor& v) {
        BaseSenderEv::Fields(v);
        v.Field("m_minNumber", m_minNumber);
        v.Field("m_maxNumber", m_maxNumber);
    }

    int m_minNumber = 0;
    int m_maxNumber = 0;
};

}  // namespace Vantry::Pretend
