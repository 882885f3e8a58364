/*
 * Loads the pretend-play data, hands out object records from it and writes it back. Init reads the
 * file and leaves no scene current; SetSceneData then selects the entry that GetObjectData,
 * SetObjectData and ClearSaveables work on. Changes stay in memory until Save.
 */
#include "pretend/PtdPersister.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"
#include "pretend/StringExt.h"

namespace Vantry::Pretend {

namespace {
// A stored volume outside 0..1 counts as missing: the default takes its place.
float CheckedVolume(float stored) {
    // Nothing is clamped here, unlike in the setters: a stored -0.2 loads as 1, while
    // SetSoundVolume(-0.2) gives 0.
    return std::isfinite(stored) && stored >= 0.0f && stored <= 1.0f ? stored : 1.0f;
}
}  // namespace

std::filesystem::path PtdPersister::GetPath() const {
    if (Platform::Runtime* rt = GetRuntime()) {
        return rt->GetStorage().PathOf(kFileName);
    }
    return kFileName;
}

void PtdPersister::Init(Core::IDataSerializer& serializer) {
    m_data = LoadOrCreate<PtdPersisterData>(serializer, kFileName, kCreateMessage);
    m_data.m_soundVolume = CheckedVolume(m_data.m_soundVolume);
    m_data.m_bgmVolume = CheckedVolume(m_data.m_bgmVolume);
    m_curSceneData = -1;
    m_handedOut.clear();
    m_temp = SaveObjectData(SaveKeys::Temp);
}

void PtdPersister::Save(Core::IDataSerializer& serializer) {
    serializer.Save(m_data, kFileName);
}

void PtdPersister::SetSceneData(const std::string& id) {
    // Choosing a scene, even the same one again, makes all its records available once more.
    m_handedOut.clear();
    auto& scenes = m_data.m_sceneData;
    for (size_t i = scenes.size(); i-- > 0;) {
        if (StringExt::IsEqual(scenes[i].m_sceneId, id)) {
            m_curSceneData = static_cast<int>(i);
            return;
        }
    }
    scenes.emplace_back(id);
    m_curSceneData = static_cast<int>(scenes.size()) - 1;
}

SceneData* PtdPersister::CurrentScene() {
    if (m_curSceneData < 0 || static_cast<size_t>(m_curSceneData) >= m_data.m_sceneData.size()) {
        return nullptr;
    }
    return &m_data.m_sceneData[static_cast<size_t>(m_curSceneData)];
}

void PtdPersister::ClearSaveables() {
    m_handedOut.clear();
    if (SceneData* scene = CurrentScene()) {
        scene->m_saveables.clear();
    }
}

std::shared_ptr<SaveObjectData> PtdPersister::GetObjectData(std::string_view id) {
    SceneData* scene = CurrentScene();
    if (scene == nullptr) {
        return nullptr;
    }
    const auto free = [this](const std::shared_ptr<SaveObjectData>& r) {
        return r != nullptr &&
               std::find(m_handedOut.begin(), m_handedOut.end(), r.get()) == m_handedOut.end();
    };
    std::shared_ptr<SaveObjectData> found;
    for (const auto& r : scene->m_saveables) {
        if (free(r) && r->id == id) {
            found = r;
            break;
        }
    }
    // The second pass runs only when no exact id is free. With records "Cup" and "cup", asking for
    // "cup" gives the second, and asking for "CUP" after that gives "Cup".
    if (found == nullptr) {
        for (const auto& r : scene->m_saveables) {
            if (free(r) && StringExt::IsEqual(r->id, id)) {
                found = r;
                break;
            }
        }
    }
    if (found != nullptr) {
        // Kept only to compare addresses. The list must be emptied when records are dropped, or a
        // new record at a reused address would look taken.
        m_handedOut.push_back(found.get());
    }
    return found;
}

bool PtdPersister::SetObjectData(std::shared_ptr<SaveObjectData> data) {
    SceneData* scene = CurrentScene();
    if (scene == nullptr || data == nullptr) {
        return false;
    }
    // Ids are not compared, so without ClearSaveables first an older record of the same id stays
    // in front and is found first.
    scene->m_saveables.push_back(std::move(data));
    return true;
}

void PtdPersister::FlushSaveObjects() {
    m_data.m_sceneData.clear();
    m_data.m_records = SaveObjectData(SaveKeys::Record);
    m_data.m_processedRecords = SaveObjectData(SaveKeys::ProcessedRecord);
    m_curSceneData = -1;
    m_handedOut.clear();
}

void PtdPersister::SetSoundVolume(float volume) {
    // Checked before clamping because clamp lets NaN through; infinity is refused as well, leaving
    // the old volume.
    if (std::isfinite(volume)) {
        m_data.m_soundVolume = std::clamp(volume, 0.0f, 1.0f);
    }
}

void PtdPersister::SetBGMVolume(float volume) {
    if (std::isfinite(volume)) {
        m_data.m_bgmVolume = std::clamp(volume, 0.0f, 1.0f);
    }
}

}  // namespace Vantry::Pretend
