#pragma once

#include "util/ComparisonType.h"

namespace Vantry::Pretend {

using Generic::ComparisonType;

}  // namespace Vantry::Pretend
