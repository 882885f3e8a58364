#pragma once

#include "platform/Fields.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

// A touch area sized after a picture: the target takes the reference's size, each side at least the tap
// area threshold, so small things stay easy to touch. Both are nodes with an image element.
struct ResizeableImage {
    void Fields(Platform::FieldVisitor& v) {
        v.Field("m_reference", m_reference);
        v.Field("m_target", m_target);
    }
    // Does nothing unless both nodes are set and carry an image.
    void Resize() const;

    Platform::Node* m_reference = nullptr;
    Platform::Node* m_target = nullptr;
};

}  // namespace Vantry::Pretend
