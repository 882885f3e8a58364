#pragma once

// Event records of the input components: drags, presses and taps.

#include <cstdint>
#include <vector>

#include "audio/SfxData.h"
#include "platform/EnumCount.h"
#include "pretend/events/BaseSenderEv.h"

namespace Vantry::Pretend {

enum class DragType : std::int32_t { Began = 0, Dragging = 1, Ended = 2 };

enum class PressType : std::int32_t { Hold = 0, Release = 1 };

// A drag phase; no component of this game sends one.
class DragSenderEv : public BaseSenderEv {
public:
    DragSenderEv() = default;
    // Copies the two ids of a configured event; the fields of this type keep their defaults.
    explicit DragSenderEv(const BaseSenderEv& other) : BaseSenderEv(other) {}

    void Fields(Platform::FieldVisitor& v) {
        BaseSenderEv::Fields(v);
        v.Field("m_type", m_type);
    }

    DragType m_type = DragType::Began;
};

// A press phase; no component of this game sends one.
class PressSenderEv : public BaseSenderEv {
public:
    PressSenderEv() = default;
    // Copies the two ids of a configured event; the fields of this type keep their defaults.
    explicit PressSenderEv(const BaseSenderEv& other) : BaseSenderEv(other) {}

    void Fields(Platform::FieldVisitor& v) {
        BaseSenderEv::Fields(v);
        v.Field("m_type", m_type);
    }

    PressType m_type = PressType::Hold;
};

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

template <>
inline constexpr int Vantry::Platform::kEnumCount<Vantry::Pretend::DragType> = 3;

template <>
inline constexpr int Vantry::Platform::kEnumCount<Vantry::Pretend::PressType> = 2;
