#pragma once

#include <string>

namespace Vantry::Platform {
class FieldVisitor;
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

    void Fields(Platform::FieldVisitor& v);
};

}  // namespace Vantry::Tween
