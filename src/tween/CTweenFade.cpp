/*
 * Fades an object through a chain of alpha records, with an optional jump to the opposite alpha
 * first. The constructors differ in where the records live: a single fade is stored in m_own,
 * while a list stays with the caller and must outlive the tween. Play reads whichever one m_data
 * points to.
 */
#include "tween/CTweenFade.h"

namespace Vantry::Tween {

CTweenFade::CTweenFade(Node* go, float alpha, float duration, TargetType type, bool shouldFlipOnStart)
    : CTweenBase(NameOf(go), type, go),
      m_own{FadeData(alpha, duration, Easing::Linear, 0.0f)},
      m_data(&m_own),
      m_shouldFlipOnStart(shouldFlipOnStart) {}

CTweenFade::CTweenFade(Node* go, float alpha, float duration, float delay, Easing ease, TargetType type)
    : CTweenBase(NameOf(go), type, go), m_own{FadeData(alpha, duration, ease, delay)}, m_data(&m_own) {}

CTweenFade::CTweenFade(TargetType type, Node* go, FadeData fadeData)
    : CTweenBase(NameOf(go), type, go), m_own{std::move(fadeData)}, m_data(&m_own) {}

CTweenFade::CTweenFade(std::string id, TargetType type, Node* go, std::vector<FadeData>& fadeData,
                       bool shouldFlipOnStart)
    : CTweenFade(std::move(id), type, go, fadeData, LoopData(), shouldFlipOnStart) {}

CTweenFade::CTweenFade(TargetType type, Node* go, std::vector<FadeData>& fadeData, bool shouldFlipOnStart)
    : CTweenFade(NameOf(go), type, go, fadeData, LoopData(), shouldFlipOnStart) {}

CTweenFade::CTweenFade(std::string id, TargetType type, Node* go, std::vector<FadeData>& fadeData,
                       LoopData loopData, bool shouldFlipOnStart)
    : CTweenBase(std::move(id), type, go, loopData),
      m_data(&fadeData),
      m_shouldFlipOnStart(shouldFlipOnStart) {}

// Takes effect at the next Play; a run in progress keeps the nodes and loop it was started with.
void CTweenFade::Init(std::vector<FadeData>& fadeData, LoopData loopData, bool flipOnStart) {
    m_data = &fadeData;
    m_loop = loopData;
    m_shouldFlipOnStart = flipOnStart;
}

void CTweenFade::Play() {
    if (m_shouldFlipOnStart && !m_data->empty() && m_tween.HasTarget()) {
        // The jump must precede Values() below, which reads the start alpha back from the object.
        // A last alpha of 1 starts at 0; anything lower, such as 0.5, starts at 1.
        m_tween.SetValues(TweenValues{m_data->back().m_alpha >= 1.0f ? 0.0f : 1.0f});
    }
    PlayChain(*m_data, m_tween.Values(), [](const FadeData& d) { return TweenValues{d.m_alpha}; });
}

}  // namespace Vantry::Tween
