#pragma once

#include <cstdint>

#include "core/IDataSerializer.h"

namespace RateGameSystem {

// The rate prompt's save record: whether the player answered, and the plays counted since the last prompt.
struct RatePersisterData {
    bool m_stopRateGame = false;
    std::int32_t m_counter = 0;

    void ResetData() {
        m_stopRateGame = false;
        m_counter = 0;
    }
    void Keys(Vantry::Core::SaveVisitor& v) {
        v.Key("m_stopRateGame", m_stopRateGame);
        v.Key("m_counter", m_counter);
    }
};

}  // namespace RateGameSystem
