/*
 * Remembers where a pooled object stands and puts it back there. InitPoolItem has to run before
 * the first Retain, which would otherwise use a zero position and no parents. Without an item,
 * Release and Retain change only the released flag.
 */
#include "pretend/logic/PoolItemData.h"

#include <cmath>

#include "platform/Node.h"
#include "pretend/PtdObject.h"

namespace Vantry::Pretend {

void PoolItemData::InitPoolItem() {
    if (m_item == nullptr) {
        return;
    }
    const Platform::Node& node = m_item->GetNode();
    m_originPos = node.Rect().AnchoredPosition();
    // Whole degrees, halves to even (the default rounding mode).
    m_originRotation = std::nearbyint(node.Rect().LocalRotation());
    m_originTrasformParent = node.Parent();
    m_originParent = m_item->Parent();
}

void PoolItemData::Release() {
    if (m_item != nullptr) {
        m_item->GetNode().SetActive(true);
    }
    m_isReleased = true;
}

void PoolItemData::Retain(bool showOnStart) {
    if (m_item != nullptr) {
        Platform::Node& node = m_item->GetNode();
        // The parent comes first, because the anchored position set next is relative to it.
        if (m_originTrasformParent != nullptr && node.Parent() != m_originTrasformParent) {
            node.SetParent(m_originTrasformParent, true);
        }
        node.Rect().SetAnchoredPosition(m_originPos);
        node.Rect().SetLocalRotation(m_originRotation);
        // The scale is not recorded: it goes back to 1 whatever it was.
        node.Rect().SetLocalScale({1, 1});
        m_item->SetParent(m_originParent);
        node.SetActive(showOnStart);
    }
    m_isReleased = false;
}

void PoolItemData::Forget(const Platform::Node& node) {
    if (&node == m_originTrasformParent) {
        m_originTrasformParent = nullptr;
    }
    // Reads the origin parent's node, so Forget has to run while that object is still alive.
    if (m_originParent != nullptr && &node == &m_originParent->GetNode()) {
        m_originParent = nullptr;
    }
    if (m_item != nullptr && &node == &m_item->GetNode()) {
        m_item = nullptr;
    }
}

}  // namespace Vantry::Pretend
