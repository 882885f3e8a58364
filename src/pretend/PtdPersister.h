#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/IPersister.h"
#include "platform/Behaviour.h"
#include "pretend/PtdPersisterData.h"

namespace Vantry::Pretend {

// Keeps the pretend-play save record ("ptddata.txt"): per-scene object records, the two record stores and
// the volumes; and a temporary store that lives for one run only.
class PtdPersister : public Platform::Behaviour, public Core::IPersister<PtdPersisterData> {
public:
    VANTRY_BEHAVIOUR(PtdPersister)

    static constexpr const char* kFileName = "ptddata.txt";
    static constexpr const char* kCreateMessage = "ptd data doesnt exist, create new";

    // The file in the runtime's data folder (just the name while the persister is outside a runtime).
    std::filesystem::path GetPath() const;

    void Save(Core::IDataSerializer& serializer) override;
    void Reset(Core::IDataSerializer& /*serializer*/) override {}
    void Init(Core::IDataSerializer& serializer) override;
    void StartPersister(Core::GamePersisters& /*persisters*/) override {}

    // Makes current the last scene entry whose id equals `id` (case ignored), appending one when none does.
    void SetSceneData(const std::string& id);
    // None before the first `SetSceneData`.
    SceneData* CurrentScene();
    void ClearSaveables();
    // The current scene's record for an object: the record with exactly this id, else the first whose id
    // differs only in case. A record is handed to one object only per scene start, so two objects whose ids
    // differ only in case never share one. None when there is none or no scene is current.
    std::shared_ptr<SaveObjectData> GetObjectData(std::string_view id);
    // Appends to the current scene's list; refused (false) without a current scene or a record.
    bool SetObjectData(std::shared_ptr<SaveObjectData> data);

    SaveObjectData& GetRecord() { return m_data.m_records; }
    SaveObjectData& GetProcessedRecord() { return m_data.m_processedRecords; }
    SaveObjectData& GetTemp() { return m_temp; }
    // Empties the scene list and both record stores; volumes and the flag stay.
    void FlushSaveObjects();

    float SoundVolume() const { return m_data.m_soundVolume; }
    // Volumes are kept within 0 to 1; a value that is not a number is refused.
    void SetSoundVolume(float volume);
    float BGMVolume() const { return m_data.m_bgmVolume; }
    void SetBGMVolume(float volume);
    bool StopRateGame() const { return m_data.m_stopRateGame; }
    void SetStopRateGame(bool stop) { m_data.m_stopRateGame = stop; }

    const PtdPersisterData& Data() const { return m_data; }

private:
    PtdPersisterData m_data;
    // Index into m_data.m_sceneData; the list may grow, so no pointer is kept.
    int m_curSceneData = -1;
    SaveObjectData m_temp{SaveKeys::Temp};
    std::vector<const SaveObjectData*> m_handedOut;
};

}  // namespace Vantry::Pretend
