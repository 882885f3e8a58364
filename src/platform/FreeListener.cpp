/*
 * Ties one stage callback to an object's lifetime: the stage pointer and the callback's id are set
 * and cleared together, and a null stage means nothing is registered.
 */
#include "platform/FreeListener.h"

#include <utility>

#include "platform/Stage.h"

namespace Vantry::Platform {

FreeListener::FreeListener(Stage& stage, std::function<void(const Node&)> onFreed) {
    Listen(stage, std::move(onFreed));
}

FreeListener::~FreeListener() {
    Stop();
}

FreeListener::FreeListener(FreeListener&& other) noexcept
    : m_stage(std::exchange(other.m_stage, nullptr)), m_id(std::exchange(other.m_id, 0)) {}

FreeListener& FreeListener::operator=(FreeListener&& other) noexcept {
    // Moving a listener onto itself must not stop it.
    if (this != &other) {
        Stop();
        m_stage = std::exchange(other.m_stage, nullptr);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

void FreeListener::Listen(Stage& stage, std::function<void(const Node&)> onFreed) {
    // Goes first: overwriting the id would leave the old callback registered with no way to remove
    // it.
    Stop();
    m_stage = &stage;
    m_id = stage.AddFreeListener(std::move(onFreed));
}

void FreeListener::Stop() {
    if (m_stage != nullptr) {
        m_stage->RemoveFreeListener(m_id);
        m_stage = nullptr;
        m_id = 0;
    }
}

}  // namespace Vantry::Platform
