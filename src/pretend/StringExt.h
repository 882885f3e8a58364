#pragma once

#include "util/StringExt.h"

namespace Vantry::Pretend {

using Generic::StringExt;

}  // namespace Vantry::Pretend
