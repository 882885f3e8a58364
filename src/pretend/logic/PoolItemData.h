#pragma once

#include "platform/Fields.h"
#include "platform/Vector2.h"
#include "pretend/PtdObject.h"
#include "pretend/events/BaseSenderEv.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

// One object of a pool and the place it stands in while it is not handed out.
class PoolItemData {
public:
    void Fields(Platform::FieldVisitor& v) {
        v.Field("m_item", m_item);
        v.Field("m_onReleaseEv", m_onReleaseEv);
    }

    // Records where the object stands now.
    void InitPoolItem();
    // Shows the object and marks it handed out.
    void Release();
    // Puts the object back at its recorded place, shown or hidden, and marks it in the pool.
    void Retain(bool showOnStart);
    bool IsReleased() const { return m_isReleased; }
    // Lets go of a node about to be freed.
    void Forget(const Platform::Node& node);

    PtdObject* m_item = nullptr;
    BaseSenderEv m_onReleaseEv;

    Platform::Vector2 m_originPos;
    float m_originRotation = 0.0f;
    PtdObject* m_originParent = nullptr;
    Platform::Node* m_originTrasformParent = nullptr;

private:
    bool m_isReleased = false;
};

}  // namespace Vantry::Pretend
