/*
 * Shows one popup picture of the stored catalogue at a time and steps to the next one on each
 * close. InitView has to come first: it keeps the persister, places the close button, hides the
 * node and loads the first picture. Show opens the popup at once or leaves the delay to m_motion,
 * which gets ShowNow as its callback in UpdateView. OnClose hides the popup before it advances
 * m_indexPopup and loads the next picture, so the change is not seen.
 */
#include "crosspromo/CrossPromoPopup.h"

#include "crosspromo/CrossPromoPersister.h"
#include "crosspromo/CrossPromoUtils.h"
#include "crosspromo/PopupIcon.h"
#include "platform/GroupAlpha.h"
#include "platform/Node.h"
#include "platform/PointerEventTrigger.h"
#include "platform/Sprite.h"
#include "tween/CTweenFade.h"

namespace CrossPromo {

void CrossPromoPopup::Fields(Vantry::Platform::FieldVisitor& v) {
    v.Field("m_icon", m_icon);
    v.Field("m_closeButton", m_closeButton);
    v.Field("m_scaleSize", m_scaleSize);
}

bool CrossPromoPopup::IsVisible() const {
    return GetNode().IsActiveSelf();
}

void CrossPromoPopup::InitView(CrossPromoPersister& persister) {
    Vantry::Platform::Node& node = GetNode();
    m_canvasGroup = node.GetGroupAlpha() != nullptr ? node.GetGroupAlpha() : &node.AddGroupAlpha();
    // A scale of 0 would shrink the close button to nothing, so it counts as unset and becomes 1.
    if (m_scaleSize == 0.0f) {
        m_scaleSize = 1.0f;
    }
    m_persister = &persister;
    m_motion.Clear();
    if (m_icon != nullptr) {
        m_icon->InitCrossPromoIcon(*this, m_scaleSize);
    }
    // Comes after the icon has been given its scale, because the button's position is computed
    // from the icon's scaled size.
    SetCloseButtonScale();
    if (m_closeButton != nullptr) {
        m_closeButton->GetOrAddEventTrigger().AddListener(
            Vantry::Platform::PointerEventKind::Click, this,
            [this](const Vantry::Platform::PointerEventData&) { OnClose(); });
    }
    Hide();
    m_motion.SetShowTween(std::make_unique<Vantry::Tween::CTweenFade>(
        &node, 1.0f, 0.2f, 0.0f, Vantry::Tween::Easing::Linear, Vantry::Tween::TargetType::CanvasGroup));
    m_indexPopup = 0;
    RefreshIcon();
}

void CrossPromoPopup::SetCloseButtonScale() {
    if (m_closeButton == nullptr) {
        return;
    }
    const float s = m_scaleSize;
    m_closeButton->Rect().SetLocalScale({s, s});
    const float w = m_icon != nullptr ? m_icon->GetScaledWidth() : 0.0f;
    const float h = m_icon != nullptr ? m_icon->GetScaledHeight() : 0.0f;
    // With scale 2 and a scaled icon of 400 by 300 this gives x = 10 - 200 = -190 and y = 150 - 10
    // = 140, which is 10 units inside the edges at -200 and 150.
    m_closeButton->Rect().SetAnchoredPosition({5 * s - w / 2, h / 2 - 5 * s});
}

void CrossPromoPopup::RefreshIcon() {
    if (m_persister == nullptr || m_icon == nullptr) {
        return;
    }
    const auto& popups = m_persister->StoredData().popups;
    if (popups.empty()) {
        return;
    }
    // A refreshed catalogue may have fewer popups than the one the index was counted in.
    if (m_indexPopup < 0 || static_cast<size_t>(m_indexPopup) >= popups.size()) {
        m_indexPopup = 0;
    }
    // Hidden before the load, so an entry whose picture cannot be loaded leaves the icon hidden
    // instead of showing the previous picture with its old link.
    m_icon->Hide();
    const IconData& entry = popups[static_cast<size_t>(m_indexPopup)];
    const auto name = CrossPromoUtils::SafeFileName(entry.img);
    auto sprite = name ? CrossPromoUtils::LoadTexture(GetRuntime(), *name) : nullptr;
    if (sprite == nullptr) {
        return;
    }
    m_icon->SetSpriteAndUrl(std::move(sprite), entry.url);
    m_icon->Show();
}

void CrossPromoPopup::Show(int delay) {
    // A call while the popup is visible changes nothing, so the fade does not start over.
    if (!IsVisible() && m_motion.Request(delay)) {
        ShowNow();
    }
}

void CrossPromoPopup::ShowNow() {
    GetNode().SetActive(true);
    m_motion.PlayShow();
}

void CrossPromoPopup::Hide() {
    m_motion.Stop();
    GetNode().SetActive(false);
    // The group is null until InitView has run.
    if (m_canvasGroup != nullptr) {
        m_canvasGroup->SetAlpha(0.0f);
    }
}

void CrossPromoPopup::OnClose() {
    Hide();
    const size_t count = m_persister != nullptr ? m_persister->StoredData().popups.size() : 0;
    // With 3 popups, index 2 wraps to (2 + 1) % 3 = 0. An empty catalogue is handled apart, since
    // a modulo by zero is undefined.
    m_indexPopup =
        count == 0 ? 0 : static_cast<std::int32_t>((static_cast<size_t>(m_indexPopup) + 1) % count);
    RefreshIcon();
}

void CrossPromoPopup::UpdateView(float dt) {
    m_motion.Update(dt, [this] { ShowNow(); });
}

}  // namespace CrossPromo
