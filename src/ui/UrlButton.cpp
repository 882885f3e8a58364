/*
 * Opens a link on a tap and pulses its node from Start onwards. The pulse advances only through
 * Update, which passes the frame time to the tweener.
 */
#include "ui/UrlButton.h"

#include "platform/LinkOpener.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "pretend/input/CGestureHandler.h"
#include "tween/CTweenScale.h"

namespace Vantry::UI {

UrlButton::UrlButton() = default;
UrlButton::~UrlButton() = default;

void UrlButton::Start() {
    m_tapHandler = std::make_unique<CGestureHandler>(GetNode());
    m_tapHandler->SetTappable();
    m_tapHandler->OnTapListeners() += [this](Platform::Vector2 /*pos*/) { OnTap(); };
    auto pulse = std::make_unique<Tween::CTweenScale>(&GetNode(), Platform::Vector2{kPulseScale, kPulseScale},
                                                      kPulseSeconds, 0.0f, Tween::Easing::OutQuad,
                                                      Tween::TargetType::RectTransform);
    pulse->SetLoop(-1, Tween::Loop::Yoyo);
    // The member owns the tween and the tweener is only handed the object. The tweener is declared
    // after it, so it is destroyed first.
    m_pulse = std::move(pulse);
    m_tweener.Add(*m_pulse);
    m_tweener.PlayExistingAll();
}

void UrlButton::OnDestroy() {
    m_tapHandler.reset();
}

void UrlButton::OnTap() {
    if (LinkAndroid.empty()) {
        Platform::Log::Info("url button on " + GetNode().Name() + " has no link: the tap opens nothing");
        return;
    }
    // Without a runtime the tap does nothing.
    if (Platform::Runtime* rt = GetRuntime()) {
        rt->Links().Open(LinkAndroid);
    }
}

}  // namespace Vantry::UI
