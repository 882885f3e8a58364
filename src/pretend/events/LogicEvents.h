#pragma once

// Event records of the object logic: clones, pools, destroyers, sequences, selections, arrays,
// counters, random numbers, puzzles, activation and text.

#include <string>

#include "platform/Node.h"
#include "platform/Vector2.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/BaseSenderEv.h"

namespace Vantry::Pretend {

// How a clone is sized.
class CloneableEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_nativeSizeRatio", m_nativeSizeRatio);
        v.Field("m_maxSize", m_maxSize);
    }

    float m_nativeSizeRatio = 0.0f;
    float m_maxSize = 0.0f;
};

// Sent by a pool.
class PoolableSenderEv : public BaseSenderEv {
public:
    PoolableSenderEv() = default;
    // Copies the two ids of a configured event; the fields of this type keep their defaults.
    explicit PoolableSenderEv(const BaseSenderEv& other) : BaseSenderEv(other) {}

    void Fields(Platform::FieldVisitor& v) { BaseSenderEv::Fields(v); }
};

// A pattern of a pool.
class PoolableEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) { BaseReceiverEv::Fields(v); }
};

// How a destroyer removes its object and what it announces after.
class DestroyerEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_anchorFromCenter", m_anchorFromCenter);
        v.Field("m_destroyTweenId", m_destroyTweenId);
        v.Field("m_onDestroyedEv", m_onDestroyedEv);
    }

    Platform::Vector2 m_anchorFromCenter;
    std::string m_destroyTweenId;
    BaseSenderEv m_onDestroyedEv;
};

// A next or previous pattern of a sequence.
class SequentialEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) { BaseReceiverEv::Fields(v); }
};

// A pattern of a `SelectArrayEv`: the step a match applies to the selection.
class SelectableEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_delta", m_delta);
    }

    int m_delta = 0;
};

// Limits a particle controller to an inclusive range of sprite indices.
class LimitSpriteSelectionEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_limitStart", m_limitStart);
        v.Field("m_limitEnd", m_limitEnd);
    }

    int m_limitStart = 0;
    int m_limitEnd = 0;
};

// A key or value pattern of an arrayable.
class ArrayableEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) { BaseReceiverEv::Fields(v); }
};

// An animation pattern of an arrayable; `m_duration` in seconds.
class ArrayableAnimEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_duration", m_duration);
    }

    float m_duration = 0.0f;
};

// Sets a counter to 0 first when `m_resetFirst`, then adds `m_delta`.
class CounterDeltaEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_resetFirst", m_resetFirst);
        v.Field("m_delta", m_delta);
    }

    bool m_resetFirst = false;
    int m_delta = 0;
};

// Gives a counter a new maximum.
class CounterMaxEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_max", m_max);
    }

    int m_max = 0;
};

// A random-number event template with its inclusive bounds.
class RandomNumberSenderEv : public BaseSenderEv {
public:
    RandomNumberSenderEv() = default;
    // Copies the two ids of a configured event; the fields of this type keep their defaults.
    explicit RandomNumberSenderEv(const BaseSenderEv& other) : BaseSenderEv(other) {}

    void Fields(Platform::FieldVisitor& v) {
        BaseSenderEv::Fields(v);
        v.Field("m_minNumber", m_minNumber);
        v.Field("m_maxNumber", m_maxNumber);
    }

    int m_minNumber = 0;
    int m_maxNumber = 0;
};

// Draws a random number and sends it appended to the template's event id.
class RandomNumberEvent : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_onRandomNumberEv", m_onRandomNumberEv);
    }

    RandomNumberSenderEv m_onRandomNumberEv;
};

// Sent by a puzzle when it is solved.
class PuzzleableEv : public BaseSenderEv {
public:
    PuzzleableEv() = default;
    // Copies the two ids of a configured event; the fields of this type keep their defaults.
    explicit PuzzleableEv(const BaseSenderEv& other) : BaseSenderEv(other) {}

    void Fields(Platform::FieldVisitor& v) { BaseSenderEv::Fields(v); }
};

// A match sets the holding component active or inactive by `m_flag`.
class ActivatorEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_flag", m_flag);
    }

    bool m_flag = false;
};

// Shows or hides `m_otherObject` (the owner's node when none) by `m_flag`.
class VisibilityEv : public ActivatorEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        ActivatorEv::Fields(v);
        v.Field("m_otherObject", m_otherObject);
    }

    Platform::Node* m_otherObject = nullptr;
};

// The text a textable shows on a match.
class TextEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_text", m_text);
    }

    std::string m_text;
};

}  // namespace Vantry::Pretend
