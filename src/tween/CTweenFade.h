#pragma once

#include <vector>

#include "tween/CTweenBase.h"
#include "tween/FadeData.h"
#include "tween/TweenFadeData.h"

namespace Vantry::Tween {

// Fades an object through a chain of alpha records. With flip-on-start the object first jumps to the
// opposite end of where the chain is going (0 before a fade-in to full, 1 otherwise).
class CTweenFade : public CTweenBase<TweenFadeData> {
public:
    using Node = Platform::Node;

    CTweenFade(Node* go, float alpha, float duration, TargetType type, bool shouldFlipOnStart);
    CTweenFade(Node* go, float alpha, float duration, float delay, Easing ease, TargetType type);
    CTweenFade(TargetType type, Node* go, FadeData fadeData);
    // Use `fadeData` itself, which must outlive the tween.
    CTweenFade(std::string id, TargetType type, Node* go, std::vector<FadeData>& fadeData,
               bool shouldFlipOnStart);
    CTweenFade(TargetType type, Node* go, std::vector<FadeData>& fadeData, bool shouldFlipOnStart);
    CTweenFade(std::string id, TargetType type, Node* go, std::vector<FadeData>& fadeData, LoopData loopData,
               bool shouldFlipOnStart);

    // Replaces the records (used by reference), the loop and the flip flag.
    void Init(std::vector<FadeData>& fadeData, LoopData loopData, bool flipOnStart);
    void Play() override;

private:
    std::vector<FadeData> m_own;
    std::vector<FadeData>* m_data;
    bool m_shouldFlipOnStart = false;
};

}  // namespace Vantry::Tween
