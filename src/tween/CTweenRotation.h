#pragma once

#include <vector>

#include "tween/CTweenBase.h"
#include "tween/RotationData.h"
#include "tween/TweenRotationData.h"

namespace Vantry::Tween {

// Turns an object through a chain of angles in degrees. A node that starts past 180 degrees starts from the
// same angle less a full turn, so turns toward small angles take the short way.
class CTweenRotation : public CTweenBase<TweenRotationData> {
public:
    using Node = Platform::Node;

    CTweenRotation(TargetType type, Node* go, RotationData data);
    CTweenRotation(Node* go, float rotation, float duration, Easing ease, TargetType type);
    CTweenRotation(std::string id, TargetType type, Node* go, RotationData data);
    // Uses `data` itself, which must outlive the tween.
    CTweenRotation(std::string id, TargetType type, Node* go, std::vector<RotationData>& data,
                   LoopData loop = LoopData());

    void Play() override;

private:
    std::vector<RotationData> m_own;
    std::vector<RotationData>* m_data;
};

}  // namespace Vantry::Tween
