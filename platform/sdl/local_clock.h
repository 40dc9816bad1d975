// The machine's clocks: local time of day for the program, a steady clock for pacing.
#pragma once

namespace vk {

// Seconds since local midnight, with the sub-second part; what the program's clock reads.
double LocalSecondsSinceMidnight();

// Seconds on a clock that never jumps (not the time of day): for frame pacing, tune
// lengths and poll gaps, which must not stretch or shrink when the time of day is set.
double SteadySeconds();

}  // namespace vk
