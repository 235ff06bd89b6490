/*
 * Pins the key frequencies, and the power function beneath them, down to the last bit. Counts are
 * truncated, so a difference of one unit in the last place can move a table entry by one; the
 * tests therefore compare bit patterns, then show two counts that depend on them. The last two
 * tests take integral_power alone through exact results, the ends of the double range and the
 * inputs it answers with NaN.
 */
#include "key_frequency.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "key_counts.hpp"
#include "value_table.hpp"

namespace {

// Fixed-width hexadecimal makes a failure show which bits differ, and tells 0.0 from -0.0, which
// compare equal as doubles.
std::string hex_bits(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%016llX",
                static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
  return text;
}

// Bits, not values: a count can move with one unit in the last place, and a
// fused multiply-add or a wider intermediate would show up here first.
#define EXPECT_SAME_DOUBLE(actual, expected) EXPECT_EQ(hex_bits(actual), hex_bits(expected))

struct KeyCase {
  std::int64_t key_number;
  std::uint64_t power_bits;
  std::uint64_t frequency_bits;
};

// Exact halves and doubles are not a given: key 37 has a power of exactly 0.5, but key 73 lies one
// unit above 4 and key 25 two units below 0.25. Correcting these to the round values would break
// the expectation.
TEST(KeyFrequency, PowersAndFrequenciesAreExactlyTheseDoubles) {
  const KeyCase cases[] = {
      {1, 0x3FAFFFFFFFFFFFFC, 0x403B7FFFFFFFFFFD},  {13, 0x3FBFFFFFFFFFFFFC, 0x404B7FFFFFFFFFFD},
      {25, 0x3FCFFFFFFFFFFFFE, 0x405B7FFFFFFFFFFE}, {37, 0x3FE0000000000000, 0x406B800000000000},
      {40, 0x3FE306FE0A31B715, 0x40705A0250C2B956}, {48, 0x3FEE3437E7101343, 0x4079F4E00A91D08E},
      {49, 0x3FF0000000000000, 0x407B800000000000}, {50, 0x3FF0F38F92D97963, 0x407D229EC465C8A2},
      {61, 0x4000000000000000, 0x408B800000000000}, {73, 0x4010000000000001, 0x409B800000000002},
      {85, 0x4020000000000002, 0x40AB800000000003}, {88, 0x402306FE0A31B718, 0x40B05A0250C2B959},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("key " + std::to_string(c.key_number));
    // Key 49 is the reference at 440 Hz, so its exponent is 0 and lower keys have negative ones.
    const double exponent = static_cast<double>(c.key_number - 49);
    EXPECT_SAME_DOUBLE(integral_power(semitone_ratio, exponent),
                       std::bit_cast<double>(c.power_bits));
    EXPECT_SAME_DOUBLE(key_frequency(c.key_number), std::bit_cast<double>(c.frequency_bits));
  }
}

// On paper both ON counts are whole: 33% of 1000000 / 880 is 375, and 11% of 1000000 / 220 is 500.
// The last bit of the power decides whether truncation keeps that number or drops to the one
// below.
TEST(KeyFrequency, CountsRestOnTheSchemeNotOnACorrectlyRoundedPower) {
  struct Case {
    double duty_percent;
    std::int64_t key_number;
    std::int64_t on;
    std::int64_t off;
  };
  // A correctly rounded power would give 374/762 and 500/4045.
  const Case cases[] = {{33, 61, 375, 761}, {11, 37, 499, 4046}};
  for (const auto& c : cases) {
    SCOPED_TRACE("key " + std::to_string(c.key_number));
    const std::int64_t tick_ns = compute_tick_ns(1'000'000, 1);
    ValueTable off_value{};
    ValueTable on_value{};
    // The limit comes to 100000 ticks, far above both ON counts, so it cannot hide a difference.
    fill_key_counts(1'000'000, 1, c.duty_percent / 100.0, compute_peak_onvalue(100'000, tick_ns),
                    off_value, on_value);
    const auto index = static_cast<std::size_t>(c.key_number - 1);
    EXPECT_EQ(on_value[index], c.on);
    EXPECT_EQ(off_value[index], c.off);
  }
}

struct PowerCase {
  double base;
  double exponent;
  double expected;
};

// A base of 1 must give 1 even for a NaN exponent, so that case has to be settled before the
// exponent is judged.
TEST(IntegralPower, EarlyCasesAndPowersThatComeOutExact) {
  const PowerCase cases[] = {
      {semitone_ratio, 0.0, 1.0},
      {1.0, 7.0, 1.0},
      {1.0, -7.0, 1.0},
      {1.0, std::numeric_limits<double>::quiet_NaN(), 1.0},
      {0.1, 1.0, 0.1},
      {semitone_ratio, 12.0, 2.0},
      {semitone_ratio, -12.0, 0.5},
      {3.0, 5.0, 243.0},
      {1.5, 4.0, 5.0625},
      {0.25, 3.0, 1.0 / 64.0},
      {0.75, 2.0, 0.5625},
      {2.0, -3.0, 0.125},
      {2.0, 3.9, 8.0},  // only the whole part of the exponent counts
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.base) + " ^ " + std::to_string(c.exponent));
    EXPECT_SAME_DOUBLE(integral_power(c.base, c.exponent), c.expected);
  }
}

// A result may overflow to infinity, become subnormal or sink to 0, whereas a base that is zero,
// subnormal, infinite or NaN gives NaN.
TEST(IntegralPower, BeyondTheNormalRangeAndUnhandledInputs) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  // The last exponent still computed; 2^52 itself already gives NaN. Multiplied by 1023 it stays
  // just below 2^62, within a signed 64-bit integer.
  constexpr double largest_exponent = 0x1p52 - 1;
  const PowerCase cases[] = {
      {2.0, 1100.0, inf},
      {2.0, -1074.0, std::numeric_limits<double>::denorm_min()},
      {2.0, -1100.0, 0.0},
      // The widest exponents of two the scheme has to carry.
      {0x1p1023, largest_exponent, inf},
      {0x1p1023, -largest_exponent, 0.0},
      {0x1p-1022, largest_exponent, 0.0},
      {0x1p-1022, -largest_exponent, inf},
      {2.0, 0x1p52, nan},
      {2.0, nan, nan},
      {2.0, inf, nan},
      {0.0, 2.0, nan},
      {std::numeric_limits<double>::denorm_min(), 2.0, nan},
      {inf, 2.0, nan},
      {nan, 2.0, nan},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.base) + " ^ " + std::to_string(c.exponent));
    const double power = integral_power(c.base, c.exponent);
    // NaN has many bit patterns, so only its kind is checked, not its bits.
    if (std::isnan(c.expected)) {
      EXPECT_TRUE(std::isnan(power)) << power;
    } else {
      EXPECT_SAME_DOUBLE(power, c.expected);
    }
  }
}

}  // namespace
