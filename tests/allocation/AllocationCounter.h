#pragma once

namespace Scour::Testing {

// Number of C++ heap allocations the program has made. Linking this in replaces the global operator new and
// delete with counting ones over malloc and free, for the whole program.
long AllocationCount();

}  // namespace Scour::Testing
