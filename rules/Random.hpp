// The pseudo-random source the computer draws its moves from.
#pragma once

#include <functional>

namespace rules {

// A uniform integer from 0 to n - 1 (n >= 1), from the current source.
int Random(int n);

// Seeds the built-in generator from the clock, once at start-up.
void Randomize();

// Replaces the source, e.g. with a fixed list of values in a test;
// an empty function goes back to the built-in generator.
void SetRandomSource(std::function<int(int)> source);

} // namespace rules
