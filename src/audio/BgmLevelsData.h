#pragma once

#include <vector>

#include "audio/BgmLevelData.h"

namespace Vantry::Audio {

// The playlist of one scene.
struct BgmLevelsData {
    std::vector<BgmLevelData> m_bgmLevels;

    void Fields(Platform::FieldVisitor& v);
};

}  // namespace Vantry::Audio
