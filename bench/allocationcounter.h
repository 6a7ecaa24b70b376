// Counts the heap allocations the benchmark binary makes, so a benchmark can report how
// many a press of calculate costs.
#pragma once
#include <cstddef>

// Allocations (malloc, calloc, realloc, aligned forms and every operator new) since the
// program started, on any thread.
std::size_t heapallocations();
