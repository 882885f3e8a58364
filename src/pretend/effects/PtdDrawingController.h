#pragma once

#include "pretend/PtdIdleController.h"

namespace Vantry::Pretend {

// Hands the drawing tool of a dragged object to the canvases. No canvas kind exists yet, so it keeps no
// component.
class PtdDrawingController : public PtdIdleController {
public:
    PtdDrawingController() = default;
};

}  // namespace Vantry::Pretend
