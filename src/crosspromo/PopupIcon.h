#pragma once

#include "crosspromo/CrossPromoIcon.h"

namespace CrossPromo {

// The picture of the popup.
class PopupIcon : public CrossPromoIcon {
public:
    VANTRY_BEHAVIOUR(PopupIcon)
};

}  // namespace CrossPromo
