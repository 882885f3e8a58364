#pragma once

namespace Vantry::Platform {

// Number of values of an enumeration stored by number in scene data. Specialise it beside the enumeration
// to have out-of-range numbers refused at load; left at -1, any int is taken.
template <class E>
inline constexpr int kEnumCount = -1;

}  // namespace Vantry::Platform
