#pragma once

namespace Vantry::Platform {

class FieldVisitor;

// Fades a node with everything below it; can also make the whole group ignore the pointer.
class GroupAlpha {
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float a) { m_alpha = a; }
    bool BlocksPointer() const { return m_blocksPointer; }
    void SetBlocksPointer(bool on) { m_blocksPointer = on; }

    void Fields(FieldVisitor& v);

private:
    float m_alpha = 1.0f;
    bool m_blocksPointer = true;
};

}  // namespace Vantry::Platform
