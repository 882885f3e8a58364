/*
 * Keeps one factory per type name and calls the matching one for each Create.
 */
#include "platform/BehaviourRegistry.h"

namespace Vantry::Platform {

// Adding a name a second time replaces its earlier factory.
void BehaviourRegistry::Add(std::string name, Factory factory) {
    m_factories[std::move(name)] = std::move(factory);
}

std::unique_ptr<Behaviour> BehaviourRegistry::Create(std::string_view name) const {
    auto it = m_factories.find(name);
    return it == m_factories.end() ? nullptr : it->second();
}

// The names come out sorted, since the map is ordered by key.
std::vector<std::string> BehaviourRegistry::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, f] : m_factories) {
        out.push_back(name);
    }
    return out;
}

}  // namespace Vantry::Platform
