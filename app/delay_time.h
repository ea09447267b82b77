// A busy wait that handles no messages, measured on the local wall clock.
#pragma once

#include <cstdint>

// Returns once more than `milliseconds` have passed. A wait that crosses
// midnight ends at the midnight step.
void DelayTime(std::uint32_t milliseconds);
