#pragma once

#include <cstdint>

#include "value_table.hpp"

// The length of one Timer 1 tick in whole nanoseconds, truncated toward
// zero. Stops the run when it would be zero, or when clock is zero.
std::int64_t compute_tick_ns(std::int64_t clock, std::int64_t prescaler_value);

// The longest allowed on-time in whole ticks of the truncated tick length;
// the microseconds-to-nanoseconds product wraps. tick_ns must not be zero.
std::int64_t compute_peak_onvalue(std::int64_t ontime_limit, std::int64_t tick_ns);

// For keys 1 to 88: the ON count (duty_cycle, a fraction, times the
// untruncated period, limited from above to peak_onvalue) and the OFF count
// (the truncated period less the ON count, wrapping). Stops the run at the
// first key whose ON count is not a signed 64-bit integer.
void fill_key_counts(std::int64_t clock, std::int64_t prescaler_value, double duty_cycle,
                     std::int64_t peak_onvalue, ValueTable& off_value, ValueTable& on_value);
