#pragma once

#include <cstdint>
#include <functional>

namespace Vantry::Platform {

class Node;
class Stage;

// Hears, while it lives, about every node its stage frees: once for each node of a freed subtree, parents
// before children, while the whole subtree and its behaviours still exist and before any of them ends. Keep
// one as a member beside the raw pointers it clears, and clear them in the callback:
//
//     m_freed.Listen(*GetNode().GetStage(), [this](const Node& n) { Forget(n); });
//
// It stops listening when it is destroyed, moved from or stopped; stopping inside the callback is fine.
// The stage must outlive it (behaviours, and everything they own, end before their stage).
class FreeListener {
public:
    FreeListener() = default;
    FreeListener(Stage& stage, std::function<void(const Node&)> onFreed);
    ~FreeListener();
    FreeListener(FreeListener&& other) noexcept;
    FreeListener& operator=(FreeListener&& other) noexcept;
    FreeListener(const FreeListener&) = delete;
    FreeListener& operator=(const FreeListener&) = delete;

    // Listens to `stage` with `onFreed`, in place of what it listened to before.
    void Listen(Stage& stage, std::function<void(const Node&)> onFreed);
    void Stop();
    bool IsListening() const { return m_stage != nullptr; }

private:
    Stage* m_stage = nullptr;
    std::uint64_t m_id = 0;
};

}  // namespace Vantry::Platform
