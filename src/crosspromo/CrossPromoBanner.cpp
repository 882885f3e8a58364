/*
 * Lays out the strip, fills its icon slots from the stored catalogue and moves it between a shown
 * and a hidden position. InitView comes first: it derives both positions, sets up the icons and
 * builds the slide that Show plays. A delayed show is held by the motion helper and reaches
 * ShowNow through UpdateView, so it needs that call every frame. RefreshIcons runs again whenever
 * the stored catalogue or its pictures change.
 */
#include "crosspromo/CrossPromoBanner.h"

#include <algorithm>

#include "crosspromo/BannerIcon.h"
#include "crosspromo/CrossPromoPersister.h"
#include "crosspromo/CrossPromoUtils.h"
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "tween/CTweenMove.h"

namespace CrossPromo {

using Vantry::Platform::Vector2;

void CrossPromoBanner::Fields(Vantry::Platform::FieldVisitor& v) {
    v.Field("m_position", m_position);
    v.Field("m_icons", m_icons);
    v.Field("m_scaleSize", m_scaleSize);
    v.Field("m_offset", m_offset);
}

bool CrossPromoBanner::IsVisible() const {
    return GetNode().IsActiveSelf();
}

void CrossPromoBanner::InitView(CrossPromoPersister& persister) {
    m_rectTransform = &GetNode();
    m_persister = &persister;
    // Zero counts as unset here; used as a scale it would shrink the icons to nothing.
    if (m_scaleSize == 0.0f) {
        m_scaleSize = 1.0f;
    }
    // Must come before Hide and the tween below, which use the hidden and the shown position
    // computed here.
    InitPosition();
    for (BannerIcon* icon : m_icons) {
        if (icon != nullptr) {
            icon->InitCrossPromoIcon(*this, m_scaleSize);
        }
    }
    m_motion.Clear();
    Hide();
    m_motion.SetShowTween(std::make_unique<Vantry::Tween::CTweenMove>(
        m_rectTransform, m_showPos, 0.3f, Vantry::Tween::Easing::OutQuad,
        Vantry::Tween::TargetType::RectTransform));
    RefreshIcons();
}

void CrossPromoBanner::InitPosition() {
    Vantry::Platform::LayoutRect& r = GetNode().Rect();
    // Taken from the scene layout before the last line of this method moves the strip out of view.
    m_showPos = r.AnchoredPosition();
    switch (m_position) {
        case Position::top:
            r.SetAnchorMin({0, 1});
            r.SetAnchorMax({1, 1});
            r.SetPivot({0.5f, 1});
            r.SetSizeDelta({r.SizeDelta().x, m_viewThick});
            // One thickness further out: shown at y = 0, the strip hides at y = 100.
            m_hidePos = m_showPos + Vector2(0, m_viewThick);
            break;
        case Position::bottom:
            r.SetAnchorMin({0, 0});
            r.SetAnchorMax({1, 0});
            r.SetPivot({0.5f, 0});
            r.SetSizeDelta({r.SizeDelta().x, m_viewThick});
            m_hidePos = m_showPos + Vector2(0, -m_viewThick);
            break;
        case Position::left:
        case Position::right: {
            const bool left = m_position == Position::left;
            r.SetAnchorMin({left ? 0.0f : 1.0f, 0});
            r.SetAnchorMax({left ? 0.0f : 1.0f, 1});
            r.SetPivot({left ? 0.0f : 1.0f, 0.5f});
            // The anchors span the parent from 0 to 1 vertically, so a height delta of 0 means
            // full height, and x carries the thickness.
            r.SetSizeDelta({m_viewThick, 0});
            r.SetAnchoredPosition({r.AnchoredPosition().x, 0});
            m_hidePos = m_showPos + Vector2(left ? -m_viewThick : m_viewThick, 0);
            break;
        }
    }
    r.SetAnchoredPosition(m_hidePos);
}

void CrossPromoBanner::RefreshIcons() {
    for (BannerIcon* icon : m_icons) {
        if (icon != nullptr) {
            icon->Hide();
        }
    }
    if (m_persister == nullptr) {
        return;
    }
    const auto& banners = m_persister->StoredData().banners;
    // Entry i belongs to slot i; surplus entries or surplus slots are left out.
    const size_t n = std::min(banners.size(), m_icons.size());
    for (size_t i = 0; i < n; ++i) {
        BannerIcon* icon = m_icons[i];
        const auto name = CrossPromoUtils::SafeFileName(banners[i].img);
        // A null slot, an unsafe name and a picture that cannot be loaded all end as a null
        // sprite, so the test below also guards the use of icon. The slot then stays hidden.
        auto sprite = icon != nullptr && name ? CrossPromoUtils::LoadTexture(GetRuntime(), *name) : nullptr;
        if (sprite == nullptr) {
            continue;
        }
        icon->SetSpriteAndUrl(std::move(sprite), banners[i].url);
        icon->Show();
    }
    RepositionIcons(m_position);
}

void CrossPromoBanner::RepositionIcons(Position position) {
    if (m_persister == nullptr || m_icons.empty() || m_icons[0] == nullptr) {
        return;
    }
    // Counts catalogue entries, including those whose picture did not load, so a hidden icon
    // leaves its place empty and the others do not close up.
    const size_t n = std::min(m_icons.size(), m_persister->StoredData().banners.size());
    if (n == 0) {
        return;
    }
    const bool horizontal = position == Position::top || position == Position::bottom;
    const Vector2 size = GetNode().Rect().Size();
    const float length = horizontal ? size.x : size.y;
    // The first icon stands for the whole row: s is its size along the strip and h its size
    // across.
    const float s = horizontal ? m_icons[0]->GetScaledWidth() : m_icons[0]->GetScaledHeight();
    const float h = horizontal ? m_icons[0]->GetScaledHeight() : m_icons[0]->GetScaledWidth();
    const float count = static_cast<float>(n);
    // There is one more gap than icons. With length 1000 and four icons of 100, the gap is (1000 -
    // 400) / 5 = 120 and the centres fall at -330, -110, 110 and 330 from the middle. Icons too
    // large for the strip give a negative gap and overlap.
    const float gap = (length - count * s) / (count + 1.0f);
    const bool outerIsPositive = position == Position::top || position == Position::right;
    // Keeps the scaled offset between the icon and the strip's outer edge. With thickness 100, h =
    // 80, offset 5 and scale 1, a top strip gives 50 - 40 - 5 = 5 and a bottom strip 5 + 40 - 50 =
    // -5.
    const float across = outerIsPositive ? m_viewThick / 2 - h / 2 - m_offset * m_scaleSize
                                         : m_offset * m_scaleSize + h / 2 - m_viewThick / 2;
    for (size_t i = 0; i < n; ++i) {
        if (m_icons[i] == nullptr) {
            continue;
        }
        const float along = gap + s / 2 + static_cast<float>(i) * (s + gap) - length / 2;
        m_icons[i]->SetPosition(horizontal ? Vector2(along, across) : Vector2(across, along));
    }
}

void CrossPromoBanner::Show(int delay) {
    // False means either that a wait has just begun or that one was already running; in both cases
    // the callback in UpdateView does the showing.
    if (m_motion.Request(delay)) {
        ShowNow();
    }
}

void CrossPromoBanner::ShowNow() {
    GetNode().SetActive(true);
    m_motion.PlayShow();
    for (BannerIcon* icon : m_icons) {
        if (icon != nullptr) {
            icon->StartDelayAnimation();
        }
    }
}

void CrossPromoBanner::Hide() {
    // A slide still running would carry the hidden strip back on screen.
    m_motion.Stop();
    GetNode().SetActive(false);
    // Puts the strip back at the start of its slide for the next show.
    GetNode().Rect().SetAnchoredPosition(m_hidePos);
}

void CrossPromoBanner::UpdateView(float dt) {
    // Runs before the icons, so an icon animation started by a wait that ends now is advanced in
    // this same frame.
    m_motion.Update(dt, [this] { ShowNow(); });
    for (BannerIcon* icon : m_icons) {
        if (icon != nullptr) {
            icon->UpdateIcon(dt);
        }
    }
}

}  // namespace CrossPromo
