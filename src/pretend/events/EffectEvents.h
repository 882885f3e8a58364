#pragma once

// Event records of sound and tween reactions and of stamps.

#include <vector>

#include "audio/SfxData.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/TweenEvents.h"
#include "pretend/events/TweenableData.h"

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

// Tweens to play or stop, and the event sent when they are done.
class VisualEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_data", m_data);
        v.Field("m_onDoneTweenEv", m_onDoneTweenEv);
    }

    std::vector<TweenableData> m_data;
    TweenSenderEv m_onDoneTweenEv;
};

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

// A flush pattern of a drawing surface.
class RendererEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) { BaseReceiverEv::Fields(v); }
};

// A screen-capture pattern; held by no component of this game.
class ScreenCaptureEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) { BaseReceiverEv::Fields(v); }
};

}  // namespace Vantry::Pretend
