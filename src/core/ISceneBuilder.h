#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Core {

// A node that can build scene content by name. Nothing in this game derives from it or calls it yet.
class ISceneBuilder : public Platform::Behaviour {
public:
    virtual std::vector<std::string> BuilderIds() const = 0;
    virtual void BuildScene(const std::string& builderId) = 0;
    static void ApplyTemplate(Platform::Node& /*node*/) {}
};

}  // namespace Vantry::Core
