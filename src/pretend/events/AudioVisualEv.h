#pragma once

#include <vector>

#include "audio/SfxData.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/TweenSenderEv.h"
#include "pretend/events/TweenableData.h"

namespace Vantry::Pretend {

// One tween and some sounds played together on a match, and the event sent when the tween is done.
class AudioVisualEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_tween", m_tween);
        v.Field("m_sfxs", m_sfxs);
        v.Field("m_onDoneTweenEv", m_onDoneTweenEv);
    }

    TweenableData m_tween;
    std::vector<Audio::SfxData> m_sfxs;
    TweenSenderEv m_onDoneTweenEv;
};

}  // namespace Vantry::Pretend
