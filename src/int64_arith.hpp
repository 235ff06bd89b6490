#pragma once

#include <cstdint>
#include <optional>

// Signed 64-bit arithmetic that wraps modulo 2^64 instead of overflowing.
// The work is done on the unsigned bit patterns, where wrapping is defined,
// and converted back (a modular conversion since C++20).

inline std::int64_t wrapping_mul(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

inline std::int64_t wrapping_sub(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

// Truncates toward zero. The divisor must not be zero. The one quotient that
// does not fit, the most negative value divided by -1, wraps to itself.
inline std::int64_t wrapping_div(std::int64_t dividend, std::int64_t divisor) {
  if (divisor == -1) return wrapping_sub(0, dividend);
  return dividend / divisor;
}

// The real truncated toward zero, where that lies in [-2^63, 2^63); nothing
// for larger magnitudes, infinities and NaN (the comparisons are false for
// NaN), whose conversion would be undefined.
inline std::optional<std::int64_t> truncate_to_int64(double value) {
  constexpr double two_to_63 = 0x1p63;
  if (!(value >= -two_to_63 && value < two_to_63)) return std::nullopt;
  return static_cast<std::int64_t>(value);
}
