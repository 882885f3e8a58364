#pragma once

#include <memory>

namespace Vantry::Pretend {

class PtdObject;
class PtdScrollable;

// One pretend object inside a scrolling strip: drags that start on it scroll the strip while it stays under
// the parent object it had when the cell was made.
class ScrollableCell {
public:
    ScrollableCell(PtdScrollable& container, PtdObject& ptdObject);
    ~ScrollableCell();
    ScrollableCell(const ScrollableCell&) = delete;
    ScrollableCell& operator=(const ScrollableCell&) = delete;

    // Every frame: listen while the object is under its first parent object, not otherwise.
    void UpdateCell();
    void AddListeners();
    void RemoveListeners();

    bool IsListening() const { return m_isListenerAdded; }
    PtdObject* Object() const { return m_object; }
    PtdObject* FirstParent() const { return m_parent; }

private:
    // What the three callbacks in the object's lists read. The listener lists have no removal, so the
    // callbacks are added once and this switch opens and closes them; a cell that is gone leaves them
    // closed for good.
    struct Gate {
        PtdScrollable* container = nullptr;
        bool open = false;
    };

    PtdScrollable* m_container;
    PtdObject* m_object;
    PtdObject* m_parent;
    bool m_isListenerAdded = false;
    bool m_callbacksInLists = false;
    std::shared_ptr<Gate> m_gate;
};

}  // namespace Vantry::Pretend
