#pragma once

#include <memory>
#include <string_view>

namespace Vantry::Platform {

class FieldVisitor;
class Node;
class Routine;
class Runtime;

// A piece of behaviour attached to a node. Scene data reaches it through `Fields`.
//
// Lifecycle: `Awake` once, when its node is first active in a live tree (for a loaded scene, after the whole
// tree exists and its references are resolved); `Start` once before its first frame (for a loaded scene,
// after the scene-loaded notification); `Update` every frame while active, for types that ask for it;
// `OnDestroy` when the node is freed.
class Behaviour {
public:
    Behaviour() = default;
    virtual ~Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    virtual std::string_view TypeName() const = 0;
    // A default-made behaviour of the same type; copying fills it through `Fields`.
    virtual std::unique_ptr<Behaviour> CreateEmpty() const = 0;
    virtual void Fields(FieldVisitor&) {}

    virtual void Awake() {}
    virtual void Start() {}
    virtual bool WantsUpdate() const { return false; }
    virtual void Update(float /*dt*/) {}
    virtual void OnDestroy() {}

    Node& GetNode() const { return *m_node; }
    // The runtime of the tree the node lives in; none for a template outside any tree.
    Runtime* GetRuntime() const;
    // Runs a routine owned by this behaviour: it stops when the behaviour's node is freed.
    void StartRoutine(Routine routine);

    bool IsAwake() const { return m_awake; }
    bool IsStarted() const { return m_started; }

private:
    friend class Node;
    friend class Stage;
    Node* m_node = nullptr;
    bool m_awake = false;
    bool m_started = false;
    // In its stage's frame lists; false once it left the tree, until it wakes there again.
    bool m_listed = false;
};

}  // namespace Vantry::Platform

// Gives a behaviour class its type name and factory. Put it in the public part of the class.
#define VANTRY_BEHAVIOUR(T)                                                       \
    static constexpr std::string_view kTypeName = #T;                             \
    std::string_view TypeName() const override {                                  \
        return kTypeName;                                                         \
    }                                                                             \
    std::unique_ptr<::Vantry::Platform::Behaviour> CreateEmpty() const override { \
        return std::make_unique<T>();                                             \
    }
