#pragma once

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

// The node below which a saved object is re-attached on load.
class ParentAreaData {
public:
    explicit ParentAreaData(Platform::Node* area) : m_area(area) {}

    Platform::Node* m_area = nullptr;
};

}  // namespace Vantry::Pretend
