#pragma once

#include "pretend/events/BaseSenderEv.h"

namespace Vantry::Pretend {

// Sent by a puzzle when it is solved.
class PuzzleableEv : public BaseSenderEv {
public:
    PuzzleableEv() = default;
    // Copies the two ids of a configured event; the fields of this type keep their defaults.
    explicit PuzzleableEv(const BaseSenderEv& other) : BaseSenderEv(other) {}

    void Fields(Platform::FieldVisitor& v) { BaseSenderEv::Fields(v); }
};

}  // namespace Vantry::Pretend
