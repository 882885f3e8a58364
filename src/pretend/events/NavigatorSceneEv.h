#pragma once

#include <string>
#include <vector>

#include "audio/SfxData.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Vantry::Pretend {

// On a match: play the sounds, then leave for the scene named `m_sceneId`.
class NavigatorSceneEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_sceneId", m_sceneId);
        v.Field("m_sfxs", m_sfxs);
    }

    std::string m_sceneId;
    std::vector<Audio::SfxData> m_sfxs;
};

}  // namespace Vantry::Pretend
