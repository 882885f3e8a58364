/*
 * Shows one catalogue picture on a node and turns a click on it into an opened link.
 * InitCrossPromoIcon ties the icon to its view and installs the click listener, and
 * SetSpriteAndUrl then supplies the picture and the address. A press goes to the link opener first
 * and to the view afterwards.
 */
#include "crosspromo/CrossPromoIcon.h"

#include "core/VantryEngine.h"
#include "crosspromo/CrossPromoManager.h"
#include "crosspromo/ICrossPromoView.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/PointerEventTrigger.h"
#include "platform/Runtime.h"
#include "platform/Sprite.h"

namespace CrossPromo {

using Vantry::Platform::Node;

void CrossPromoIcon::InitCrossPromoIcon(ICrossPromoView& controller, float scaleSize) {
    // Until SetSpriteAndUrl supplies an address, a press opens nothing.
    m_url.clear();
    m_controller = &controller;
    m_rect = &GetNode();
    m_rect->Rect().SetLocalScale({scaleSize, scaleSize});
    m_scaleSize = scaleSize;
    // The listener calls the virtual OnPress, so an override in a derived icon takes effect.
    m_rect->GetOrAddEventTrigger().AddListener(
        Vantry::Platform::PointerEventKind::Click, this,
        [this](const Vantry::Platform::PointerEventData&) { OnPress(); });
}

void CrossPromoIcon::SetSpriteAndUrl(std::unique_ptr<Vantry::Platform::Sprite> sprite, std::string url) {
    Node& target = m_image != nullptr ? *m_image : GetNode();
    Vantry::Platform::Image& image = target.GetImage() != nullptr ? *target.GetImage() : target.AddImage();
    // The image gets the new sprite before the next line frees the old one, so it is not left
    // pointing at a destroyed sprite.
    image.SetSprite(sprite.get());
    m_sprite = std::move(sprite);
    m_url = std::move(url);
}

void CrossPromoIcon::OnPress() {
    if (!m_url.empty()) {
        // The promotion system knows the deployment's store scheme; without it only web links open.
        Vantry::Core::VantryEngine* engine = Vantry::Core::VantryEngine::Instance();
        auto* manager = engine != nullptr ? engine->GetSystem<CrossPromoManager>() : nullptr;
        if (manager != nullptr) {
            manager->OpenLink(m_url);
        } else if (Vantry::Platform::Runtime* rt = GetRuntime()) {
            rt->Links().Open(m_url);
        }
    }
    // The view hears of the press even when there was no link to open.
    if (m_controller != nullptr) {
        m_controller->OnIconPress();
    }
}

void CrossPromoIcon::Hide() {
    GetNode().SetActive(false);
}

void CrossPromoIcon::Show() {
    GetNode().SetActive(true);
}

bool CrossPromoIcon::IsShown() const {
    return GetNode().IsActiveSelf();
}

float CrossPromoIcon::GetWidth() const {
    // Unscaled, as the rectangle reports it; GetScaledWidth applies the icon's scale.
    return GetNode().Rect().Size().x;
}

float CrossPromoIcon::GetHeight() const {
    return GetNode().Rect().Size().y;
}

}  // namespace CrossPromo
