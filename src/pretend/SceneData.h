#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/IDataSerializer.h"
#include "pretend/SaveObjectData.h"

namespace Vantry::Pretend {

// The saved objects of one scene. Records are shared: a loaded object writes straight into the record the
// persister holds, and a scene save hands the object's record back to the list.
struct SceneData {
    SceneData() = default;
    explicit SceneData(std::string sceneId) : m_sceneId(std::move(sceneId)) {}

    void Keys(Core::SaveVisitor& v) {
        v.Key("m_sceneId", m_sceneId);
        v.Key("m_saveables", m_saveables);
    }

    std::string m_sceneId;
    std::vector<std::shared_ptr<SaveObjectData>> m_saveables;
};

}  // namespace Vantry::Pretend
