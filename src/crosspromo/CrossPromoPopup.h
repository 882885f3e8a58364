#pragma once

#include <cstdint>

#include "crosspromo/CPromoViewMotion.h"
#include "crosspromo/ICrossPromoView.h"
#include "platform/Behaviour.h"
#include "platform/Fields.h"

namespace Vantry::Platform {
class GroupAlpha;
class Node;
}  // namespace Vantry::Platform

namespace CrossPromo {

class PopupIcon;

// One large picture of the catalogue with a close button, faded in. Closing or pressing it prepares the
// next popup picture for next time.
class CrossPromoPopup : public Vantry::Platform::Behaviour, public ICrossPromoView {
public:
    VANTRY_BEHAVIOUR(CrossPromoPopup)

    void Fields(Vantry::Platform::FieldVisitor& v) override;

    bool IsVisible() const override;
    void InitView(CrossPromoPersister& persister) override;
    void Show(int delay) override;
    void Hide() override;
    void UpdateView(float dt) override;
    void OnIconPress() override { OnClose(); }

    void SetCloseButtonScale();
    void RefreshIcon();
    void OnClose();
    std::int32_t IndexPopup() const { return m_indexPopup; }
    bool IsShowPending() const { return m_motion.IsPending(); }

    PopupIcon* m_icon = nullptr;
    Vantry::Platform::Node* m_closeButton = nullptr;
    float m_scaleSize = 1.0f;

private:
    void ShowNow();

    CrossPromoPersister* m_persister = nullptr;
    Vantry::Platform::GroupAlpha* m_canvasGroup = nullptr;
    CPromoViewMotion m_motion;
    std::int32_t m_indexPopup = 0;
};

}  // namespace CrossPromo
