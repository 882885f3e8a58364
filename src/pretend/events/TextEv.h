#pragma once

#include <string>

#include "pretend/events/BaseReceiverEv.h"

namespace Vantry::Pretend {

// The text a textable shows on a match.
class TextEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_text", m_text);
    }

    std::string m_text;
};

}  // namespace Vantry::Pretend
