#pragma once
// One-dimensional searches shared by the event finders. Arguments are days
// (or any unit, as long as the function takes the same); nothing allocates.

#include <functional>

namespace sky {

// A root of f between a and b, where f(a) and f(b) differ in sign (or one is
// zero), to within tolerance: false position with the Illinois rule, which
// keeps the bracket and converges superlinearly on smooth functions.
double RootBetween(const std::function<double(double)>& f, double a, double b, double tolerance);

// The minimum of f on [a, b], where f has one: Brent's rule of golden
// sections and parabolic steps, to within tolerance.
double MinimumBetween(const std::function<double(double)>& f, double a, double b, double tolerance);

} // namespace sky
