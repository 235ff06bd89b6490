#pragma once

#include <bit>
#include <cfloat>
#include <cstdint>

// Every count follows from a frequency by truncation, so one unit in the
// last place can move a count: reals must be plain doubles, each operation
// rounded once.
static_assert(FLT_EVAL_METHOD == 0, "real arithmetic must not keep excess precision");
#ifdef __FAST_MATH__
#error "the key frequencies need IEEE arithmetic; build without -ffast-math"
#endif

// The double nearest 2^(1/12): one equal-tempered semitone.
inline constexpr double semitone_ratio = 1.0594630943592953;
static_assert(std::bit_cast<std::uint64_t>(semitone_ratio) == 0x3FF0F38F92D97963);

// base to the whole power `exponent` (its value truncated toward zero), by
// repeated squaring of the base's mantissa with the powers of two kept apart.
// The result differs from a correctly rounded power; the tables depend on
// exactly these doubles. Bases that are not normal doubles, and exponents of
// magnitude 2^52 or more (or NaN), give NaN.
double integral_power(double base, double exponent);

// The frequency in hertz of piano key 1 to 88; key 49 sounds at 440 Hz.
double key_frequency(std::int64_t key_number);
