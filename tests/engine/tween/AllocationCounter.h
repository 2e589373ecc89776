#pragma once

// Counts calls of the global operator new in this test program, so a test can show that a
// path allocates nothing. Counting() is false when another definition of operator new won
// the link; tests then skip rather than pass for the wrong reason.
namespace alloc_count {

long Allocations();
bool Counting();

}  // namespace alloc_count
