/*
 * Declares the edge strip as both a scene behaviour, whose public fields are scene data, and a
 * promotion view driven through the common interface. InitView supplies the persister, the
 * positions and the tween that the other calls rely on, so it has to run before the strip is
 * shown.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "crosspromo/CPromoViewMotion.h"
#include "crosspromo/ICrossPromoView.h"
#include "platform/Behaviour.h"
#include "platform/EnumCount.h"
#include "platform/Fields.h"
#include "platform/Vector2.h"

namespace CrossPromo {

class BannerIcon;

// A strip 100 units thick along one screen edge with a row of app icons at equal gaps; it slides in from
// beyond its edge.
class CrossPromoBanner : public Vantry::Platform::Behaviour, public ICrossPromoView {
public:
    VANTRY_BEHAVIOUR(CrossPromoBanner)

    enum class Position : std::int32_t { top = 0, bottom = 1, left = 2, right = 3 };
    static constexpr float m_viewThick = 100.0f;

    void Fields(Vantry::Platform::FieldVisitor& v) override;

    bool IsVisible() const override;
    void InitView(CrossPromoPersister& persister) override;
    void Show(int delay) override;
    void Hide() override;
    void UpdateView(float dt) override;
    // A press needs no reaction from the strip, which stays where it is.
    void OnIconPress() override {}

    void InitPosition();
    void RefreshIcons();
    void RepositionIcons(Position position);
    bool IsShowPending() const { return m_motion.IsPending(); }
    Vantry::Platform::Vector2 ShowPos() const { return m_showPos; }
    Vantry::Platform::Vector2 HidePos() const { return m_hidePos; }

    Position m_position = Position::bottom;
    // Slots in catalogue order. The pointers are not owned and may be null, so loops over them
    // test each one.
    std::vector<BannerIcon*> m_icons;
    float m_scaleSize = 1.0f;
    float m_offset = 0.0f;

private:
    void ShowNow();

    Vantry::Platform::Node* m_rectTransform = nullptr;
    CrossPromoPersister* m_persister = nullptr;
    Vantry::Platform::Vector2 m_showPos;
    // Derived from m_showPos by InitPosition, one thickness beyond the edge.
    Vantry::Platform::Vector2 m_hidePos;
    CPromoViewMotion m_motion;
};

}  // namespace CrossPromo

// Has to match the number of enumerators in Position; change both together.
template <>
inline constexpr int Vantry::Platform::kEnumCount<CrossPromo::CrossPromoBanner::Position> = 4;
