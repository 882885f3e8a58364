#pragma once

#include <vector>

#include "tween/CTweenBase.h"
#include "tween/MoveData.h"
#include "tween/TweenMoveData.h"

namespace Vantry::Tween {

// Moves an object's anchored position through a chain of move records.
class CTweenMove : public CTweenBase<TweenMoveData> {
public:
    using Node = Platform::Node;
    using Vector2 = Platform::Vector2;

    CTweenMove(std::string id, Node* go, Vector2 pos, float duration, Easing ease, TargetType type);
    CTweenMove(Node* go, Vector2 pos, Generic::RangeData range, Easing ease, TargetType type);
    CTweenMove(Node* go, Vector2 pos, float duration, Easing ease, TargetType type);
    CTweenMove(Node* go, std::vector<MoveData> moves, TargetType type);
    CTweenMove(TargetType type, Node* go, MoveData moveData);
    // Uses `moveData` itself, which must outlive the tween.
    CTweenMove(std::string id, TargetType type, Node* go, std::vector<MoveData>& moveData,
               LoopData loop = LoopData());

    void Play() override;

private:
    std::vector<MoveData> m_own;
    std::vector<MoveData>* m_data;
};

}  // namespace Vantry::Tween
