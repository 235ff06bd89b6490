#include "key_frequency.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "int64_arith.hpp"

namespace {

constexpr std::uint64_t exponent_field_mask = 0x7FF0'0000'0000'0000;
constexpr int fraction_bits = 52;
constexpr std::int64_t exponent_bias = 1023;
constexpr std::int64_t largest_exponent_field = 2046;

std::int64_t exponent_field(double value) {
  return static_cast<std::int64_t>((std::bit_cast<std::uint64_t>(value) & exponent_field_mask) >>
                                   fraction_bits);
}

double with_exponent_field(double value, std::int64_t field) {
  const std::uint64_t other_bits = std::bit_cast<std::uint64_t>(value) & ~exponent_field_mask;
  return std::bit_cast<double>(other_bits | (static_cast<std::uint64_t>(field) << fraction_bits));
}

struct Split {
  double mantissa;  // in [0.5, 1) in magnitude
  std::int64_t exponent;
};

// value = mantissa x 2^exponent, exactly: the mantissa is the value with the
// exponent field of 0.5.
Split split(double value) {
  return {with_exponent_field(value, exponent_field(0.5)),
          exponent_field(value) - exponent_bias + 1};
}

// value x 2^exponent. Within the normal range this only moves the exponent
// field, exactly; beyond it ldexp rounds to a subnormal, zero or infinity.
double scale(double value, std::int64_t exponent) {
  const std::int64_t field = exponent_field(value) + exponent;
  if (field >= 1 && field <= largest_exponent_field) return with_exponent_field(value, field);
  // Any exponent beyond this range already gives infinity or zero.
  constexpr std::int64_t far = 4096;
  return std::ldexp(value, static_cast<int>(std::clamp(exponent, -far, far)));
}

}  // namespace

double integral_power(double base, double exponent) {
  if (exponent == 0.0 || base == 1.0) return 1.0;
  if (exponent == 1.0) return base;

  // Below 2^52 the exponents of two stay far inside the 64-bit range: at
  // most 52 doublings of a value below 1025 in magnitude.
  constexpr double exponent_limit = 0x1p52;
  if (!std::isnormal(base) || !(std::fabs(exponent) < exponent_limit)) {
    return std::numeric_limits<double>::quiet_NaN();
  }

  const bool negative = exponent < 0.0;
  auto remaining = static_cast<std::int64_t>(std::fabs(exponent));
  auto [mantissa, mantissa_exponent] = split(base);
  double product = 1.0;
  std::int64_t product_exponent = 0;

  while (remaining != 0) {
    if ((remaining & 1) != 0) {
      product = product * mantissa;
      product_exponent += mantissa_exponent;
    }
    mantissa = mantissa * mantissa;
    mantissa_exponent *= 2;
    if (mantissa < 0.5) {
      mantissa = mantissa + mantissa;
      mantissa_exponent -= 1;
    }
    remaining >>= 1;
  }

  if (negative) {
    product = 1.0 / product;
    product_exponent = -product_exponent;
  }
  return scale(product, product_exponent);
}

double key_frequency(std::int64_t key_number) {
  const std::int64_t semitones_from_a4 = wrapping_sub(key_number, 49);
  return 440.0 * integral_power(semitone_ratio, static_cast<double>(semitones_from_a4));
}
