#pragma once

#include "platform/Behaviour.h"
#include "ui/ViewInterfaces.h"

namespace Vantry::UI {

// The base of everything a screen manager sets up: screens and navigators.
class ViewComponent : public Platform::Behaviour, public IViewComponent {};

}  // namespace Vantry::UI
