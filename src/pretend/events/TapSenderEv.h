#pragma once

#include <vector>

#include "audio/SfxData.h"
#include "pretend/events/BaseSenderEv.h"

namespace Vantry::Pretend {

// One tap step: the event it sends and the sounds that go with it.
class TapSenderEv : public BaseSenderEv {
public:
    TapSenderEv() = default;
    // Copies the two ids of another event; the sounds are not copied.
    explicit TapSenderEv(const BaseSenderEv& other) : BaseSenderEv(other) {}

    void Fields(Platform::FieldVisitor& v) {
        BaseSenderEv::Fields(v);
        v.Field("m_sfxs", m_sfxs);
    }

    std::vector<Audio::SfxData> m_sfxs;
};

}  // namespace Vantry::Pretend
