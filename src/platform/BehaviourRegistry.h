#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Behaviour.h"

namespace Vantry::Platform {

// Behaviour types by the name scene files use for them.
class BehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<Behaviour>()>;

    template <class T>
    void Register() {
        Add(std::string(T::kTypeName), [] { return std::make_unique<T>(); });
    }
    void Add(std::string name, Factory factory);
    // None for an unknown name.
    std::unique_ptr<Behaviour> Create(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Factory, std::less<>> m_factories;
};

}  // namespace Vantry::Platform
