#pragma once

#include <functional>
#include <utility>

#include "platform/FreeListener.h"
#include "platform/Node.h"
#include "platform/Stage.h"

namespace Vantry::Platform {

// The stage clears the node and behaviour fields of every behaviour when their target is freed; these are
// for the pointers a behaviour works out for itself.

// Listens to the stage `self` lives in; a node outside any tree has nothing to hear.
inline void ListenInStageOf(FreeListener& listener, const Node& self,
                            std::function<void(const Node&)> onFreed) {
    if (Stage* stage = self.GetStage()) {
        listener.Listen(*stage, std::move(onFreed));
    }
}

inline void ForgetFreed(const Node& freed, Node*& observed) {
    if (observed == &freed) {
        observed = nullptr;
    }
}

}  // namespace Vantry::Platform
