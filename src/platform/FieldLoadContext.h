#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Vantry::Platform {

class Behaviour;
class Node;
class Resources;
class BehaviourRegistry;

// State of one file being loaded: where we are (for error messages) and the references to resolve once the
// whole tree exists.
class FieldLoadContext {
public:
    FieldLoadContext(std::string file, Resources* resources, const BehaviourRegistry* registry)
        : m_file(std::move(file)), m_resources(resources), m_registry(registry) {}

    const std::string& File() const { return m_file; }
    Resources* GetResources() const { return m_resources; }
    const BehaviourRegistry* Registry() const { return m_registry; }

    void SetNodePath(std::string path) { m_nodePath = std::move(path); }
    const std::string& NodePath() const { return m_nodePath; }
    // Field names, array indexes and the behaviour being read, innermost last.
    void Push(std::string part) { m_fieldPath.push_back(std::move(part)); }
    void Pop() { m_fieldPath.pop_back(); }
    std::string FieldPath() const;

    // Throws a SceneDataError: "<file>: node '<path>': field '<field>': <problem>".
    [[noreturn]] void Fail(const std::string& problem) const;
    std::string Where() const;

    // A reference to resolve after the tree exists: `resolve(target)` stores it and returns false when the
    // target does not fit (no behaviour of the wanted type there).
    struct Pending {
        std::string reference;
        std::string where;
        std::function<bool(Node* target)> resolve;
        std::string wanted;
    };
    void Defer(std::string reference, std::function<bool(Node*)> resolve, std::string wanted);
    std::vector<Pending>& PendingRefs() { return m_pending; }

private:
    std::string m_file;
    Resources* m_resources;
    const BehaviourRegistry* m_registry;
    std::string m_nodePath;
    std::vector<std::string> m_fieldPath;
    std::vector<Pending> m_pending;
};

}  // namespace Vantry::Platform
