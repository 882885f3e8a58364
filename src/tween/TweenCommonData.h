#pragma once

#include <functional>
#include <string>

namespace Vantry::Platform {
class FieldVisitor;
class FreeListener;
class Node;
}  // namespace Vantry::Platform

namespace Vantry::Tween {

// What every tween component has: its id (compared ignoring case) and, optionally, another object to
// animate instead of its own.
struct TweenCommonData {
    std::string m_id;
    Platform::Node* m_otherTarget = nullptr;

    Platform::Node* GetTweenObject(Platform::Node* go) const {
        return m_otherTarget != nullptr ? m_otherTarget : go;
    }

    // A tween built for the other object holds that object's elements: `onFreed` is called when the stage
    // frees it. Listens with `listener` (in place of what it heard before) only while there is another
    // object.
    void WatchOtherTarget(Platform::FreeListener& listener, const Platform::Node& self,
                          std::function<void()> onFreed) const;

    void Fields(Platform::FieldVisitor& v);
};

}  // namespace Vantry::Tween
