#pragma once

#include "pretend/events/BaseReceiverEv.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

class PtdObject;

// Attaches the holding object to `m_parent`, below the layout node `m_parentArea`, and announces it.
class AttachEv : public BaseReceiverEv {
public:
    // Out of line: reading an object reference needs the whole object type.
    void Fields(Platform::FieldVisitor& v);

    PtdObject* m_parent = nullptr;
    Platform::Node* m_parentArea = nullptr;
    BaseSenderEv m_onAttachedEv;
};

}  // namespace Vantry::Pretend
