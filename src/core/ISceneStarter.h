#pragma once

#include <vector>

#include "core/ISceneController.h"

namespace Vantry::Core {

class VantryEngine;

class ISceneStarter {
public:
    virtual ~ISceneStarter() = default;
    // The engine of the run.
    virtual VantryEngine* Engine() const = 0;

    // The first controller, in the order they were collected, that is a T; none when there is none.
    template <class T>
    T* GetController() const {
        for (ISceneController* c : Controllers()) {
            if (auto* t = dynamic_cast<T*>(c)) {
                return t;
            }
        }
        return nullptr;
    }

protected:
    virtual const std::vector<ISceneController*>& Controllers() const = 0;
};

}  // namespace Vantry::Core
