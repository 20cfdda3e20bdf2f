#pragma once
#include <cstdint>

namespace benchsupport {

// Heap allocations made by this program since it started (operator new of every kind), so that a
// benchmark can count those of one iteration.
uint64_t Allocations();

}  // namespace benchsupport
