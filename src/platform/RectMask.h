#pragma once

namespace Vantry::Platform {

class FieldVisitor;

// Clips everything below the node (drawing and pointer hits) to the node's rectangle on screen.
class RectMask {
public:
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool on) { m_enabled = on; }

    void Fields(FieldVisitor& v);

private:
    bool m_enabled = true;
};

}  // namespace Vantry::Platform
