#pragma once

#include <vector>

#include "core/IDataSerializer.h"
#include "pretend/SaveKeys.h"
#include "pretend/SaveObjectData.h"
#include "pretend/SceneData.h"

namespace Vantry::Pretend {

// Everything "ptddata.txt" holds.
struct PtdPersisterData {
    void Keys(Core::SaveVisitor& v) {
        v.Key("m_stopRateGame", m_stopRateGame);
        v.Key("m_soundVolume", m_soundVolume);
        v.Key("m_bgmVolume", m_bgmVolume);
        v.Key("m_sceneData", m_sceneData);
        v.Key("m_records", m_records);
        v.Key("m_processedRecords", m_processedRecords);
    }

    // Carried in the file; nothing in the game reads it.
    bool m_stopRateGame = false;
    float m_soundVolume = 1.0f;
    float m_bgmVolume = 1.0f;
    // One entry per scene ever visited, in order of first visit.
    std::vector<SceneData> m_sceneData;
    SaveObjectData m_records{SaveKeys::Record};
    SaveObjectData m_processedRecords{SaveKeys::ProcessedRecord};
};

}  // namespace Vantry::Pretend
