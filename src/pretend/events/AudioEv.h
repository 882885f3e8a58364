#pragma once

#include <vector>

#include "audio/SfxData.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Vantry::Pretend {

// Sounds an audio reaction plays on a match, in order.
class AudioEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_sfxs", m_sfxs);
    }

    std::vector<Audio::SfxData> m_sfxs;
};

}  // namespace Vantry::Pretend
