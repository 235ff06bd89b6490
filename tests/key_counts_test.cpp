/*
 * Checks the arithmetic that leads from the settings to the ON and OFF tables. run_arithmetic
 * chains the three steps, and the examples feed two tests: one compares the results with fixed
 * numbers, the other checks that ON and OFF add up to the period. The remaining tests cover the
 * conversion to 64 bits, the key at which the limit stops to matter, and settings that must end
 * the run, where stop_text turns the thrown reason into a string to compare.
 */
#include "key_counts.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "int64_arith.hpp"
#include "key_frequency.hpp"
#include "stop.hpp"
#include "value_table.hpp"

namespace {

constexpr std::int64_t int64_min = std::numeric_limits<std::int64_t>::min();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// The range is lopsided: -2^63 fits, but 2^63 is one too many. The double just below 2^63 is 2^63
// - 1024, and the one just below -2^63 is already outside. Infinities and NaN have no integer
// either, so they too must give an empty result.
TEST(TruncateToInt64, TowardZeroWithinTheRangeAndNothingOutside) {
  struct Case {
    double value;
    std::optional<std::int64_t> expected;
  };
  const Case cases[] = {
      {2272.72, 2272},
      {-2272.72, -2272},
      {-0.5, 0},
      {-0x1p63, int64_min},
      {std::nextafter(0x1p63, 0.0), 0x7FFF'FFFF'FFFF'FC00},
      {0x1p63, std::nullopt},
      {std::nextafter(-0x1p63, -inf), std::nullopt},
      {inf, std::nullopt},
      {-inf, std::nullopt},
      {nan, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(truncate_to_int64(c.value), c.expected) << c.value;
  }
}

struct KeyCounts {
  std::int64_t key_number;
  std::int64_t on;
  std::int64_t off;
};

// One set of inputs with the results expected of it. The keys listed are spot checks and may be
// none at all, in which case the tick, the limit and the sum of ON and OFF are still checked.
struct Example {
  std::string name;
  std::int64_t clock;
  std::int64_t prescaler_value;
  // In percent, as a user enters it; run_arithmetic divides by 100 before the tables are filled.
  double duty_percent;
  std::int64_t ontime_limit;
  // Whole nanoseconds, truncated. 16 MHz with prescaler 1 has a tick of 62.5 ns and gives 62, so a
  // limit of 1000 us becomes 1000000 / 62 = 16129 ticks and not 16000.
  std::int64_t tick_ns;
  std::int64_t peak_onvalue;
  std::vector<KeyCounts> keys;
  // Set only where one number holds for the whole table, such as an ON of 0 at duty 0; left empty,
  // it checks nothing.
  std::optional<std::int64_t> every_on = std::nullopt;
  std::optional<std::int64_t> every_off = std::nullopt;
};

struct Tables {
  std::int64_t tick_ns;
  std::int64_t peak_onvalue;
  ValueTable off_value{};
  ValueTable on_value{};
};

// The order is fixed: the limit in ticks needs the tick length, and filling the tables needs that
// limit.
Tables run_arithmetic(std::int64_t clock, std::int64_t prescaler_value, double duty_percent,
                      std::int64_t ontime_limit) {
  Tables tables{};
  tables.tick_ns = compute_tick_ns(clock, prescaler_value);
  tables.peak_onvalue = compute_peak_onvalue(ontime_limit, tables.tick_ns);
  fill_key_counts(clock, prescaler_value, duty_percent / 100.0, tables.peak_onvalue,
                  tables.off_value, tables.on_value);
  return tables;
}

// Adds as unsigned, because a signed sum that left the 64-bit range would be undefined; here it
// wraps.
std::int64_t wrapping_add(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

// The first example traced: 16 MHz through prescaler 8 is 2000000 ticks a second, and 1000 us at
// 500 ns a tick allow 2000. Key 49 at 440 Hz has 4545.45 ticks; half is 2272, the limit cuts ON to
// 2000, and OFF is 4545 - 2000 = 2545. With duty 75, ON is 3409, where the truncated period would
// give 3408. In the last example 2^60 times 1000 wraps to the most negative value, and dividing
// that by -1 must leave it unchanged instead of trapping.
std::vector<Example> examples() {
  // clang-format off
  return {
      {"limit cuts the low keys", 16'000'000, 8, 50, 1000, 500, 2000,
       {{1, 2000, 70727}, {49, 2000, 2545}, {52, 1911, 1911}, {88, 238, 239}}},
      {"limit from the truncated tick", 16'000'000, 1, 50, 1000, 62, 16129, {{49, 16129, 20234}}},
      {"negative on-time divides toward zero", 16'000'000, 1, 50, -1000, 62, -16129, {},
       -16129},
      {"ON from the untruncated period", 16'000'000, 8, 75, 100'000, 500, 200'000,
       {{49, 3409, 1136}}},
      {"the fraction first, then the product", 1'000'000, 1, 55, 10'000, 1000, 10'000,
       {{37, 2500, 2045}, {49, 1250, 1022}, {61, 625, 511}}},
      {"duty 100", 16'000'000, 8, 100, 1'000'000, 500, 2'000'000,
       {{1, 72727, 0}, {49, 4545, 0}, {88, 477, 0}}, std::nullopt, 0},
      {"duty 100 with the limit", 16'000'000, 8, 100, 1000, 500, 2000,
       {{49, 2000, 2545}, {88, 477, 0}}},
      {"duty 150 makes OFF negative", 16'000'000, 8, 150, 1'000'000, 500, 2'000'000,
       {{1, 109090, -36363}, {49, 6818, -2273}, {88, 716, -239}}},
      {"duty 0", 16'000'000, 8, 0, 1000, 500, 2000,
       {{1, 0, 72727}, {49, 0, 4545}, {88, 0, 477}}, 0},
      {"presets", 8'000'000, 1, 0, 0, 125, 0, {{49, 0, 18181}}, 0},
      {"negative limit caps every key", 16'000'000, 8, 50, -1000, 500, -2000,
       {{1, -2000, 74727}, {49, -2000, 6545}, {88, -2000, 2477}}, -2000},
      {"negative duty stays below the limit", 16'000'000, 8, -50, 1000, 500, 2000,
       {{1, -36363, 109090}, {49, -2272, 6817}}},
      {"tick of -1", -1'000'000'000, 1, 50, 5, -1, -5000, {{49, -1136363, -1136364}}},
      {"largest clock for prescaler 1", 1'000'000'000, 1, 50, 7, 1, 7000, {}},
      {"largest clock for prescaler 1024", 1'024'000'000'000, 1024, 50, 3, 1, 3000, {}},
      {"largest negative clock for prescaler 1024", -1'024'000'000'000, 1024, 50, 3, -1, -3000,
       {}},
      {"tick of -2", -500'000'000, 1, 50, 1000, -2, -500'000, {}},
      {"just past a tick of -2", -500'000'001, 1, 50, 1000, -1, -1'000'000, {}},
      {"on-time product wraps", 16'000'000, 8, 50, 9'223'372'036'854'776, 500,
       -18'446'744'073'709'551, {}, -18'446'744'073'709'551},
      {"most negative limit divided by -1", -1'000'000'000, 1, 50, 1'152'921'504'606'846'976, -1,
       int64_min, {{49, int64_min, 9'223'372'036'852'503'081}}, int64_min},
  };
  // clang-format on
}

TEST(KeyCounts, Examples) {
  for (const Example& e : examples()) {
    SCOPED_TRACE(e.name);
    const Tables t = run_arithmetic(e.clock, e.prescaler_value, e.duty_percent, e.ontime_limit);
    EXPECT_EQ(t.tick_ns, e.tick_ns);
    EXPECT_EQ(t.peak_onvalue, e.peak_onvalue);
    for (const KeyCounts& k : e.keys) {
      // Keys count from 1 and elements from 0.
      const auto index = static_cast<std::size_t>(k.key_number - 1);
      EXPECT_EQ(t.on_value[index], k.on) << "key " << k.key_number;
      EXPECT_EQ(t.off_value[index], k.off) << "key " << k.key_number;
    }
    for (std::size_t index = 0; index < t.on_value.size(); ++index) {
      if (e.every_on) {
        EXPECT_EQ(t.on_value[index], *e.every_on) << "key " << index + 1;
      }
      if (e.every_off) {
        EXPECT_EQ(t.off_value[index], *e.every_off) << "key " << index + 1;
      }
    }
  }
}

// OFF is what ON leaves of the truncated period, not a rounded share of its own: key 88 in the
// first example has 238 + 239 = 477 out of 477.78 ticks. The sum must hold even where the limit
// cuts ON or a count is negative.
TEST(KeyCounts, OnPlusOffIsTheTruncatedPeriodForEveryKey) {
  for (const Example& e : examples()) {
    SCOPED_TRACE(e.name);
    const Tables t = run_arithmetic(e.clock, e.prescaler_value, e.duty_percent, e.ontime_limit);
    for (std::int64_t key_number = 1; key_number <= key_count; ++key_number) {
      const auto index = static_cast<std::size_t>(key_number - 1);
      const double period_ticks =
          static_cast<double>(e.clock) /
          (static_cast<double>(e.prescaler_value) * key_frequency(key_number));
      // Truncation goes toward zero, which matters for negative clocks: -1000000000 / 440 is
      // -2272727.27 and has to give -2272727.
      EXPECT_EQ(wrapping_add(t.on_value[index], t.off_value[index]),
                static_cast<std::int64_t>(std::trunc(period_ticks)))
          << "key " << key_number;
    }
  }
}

// Half a period is about 2024 ticks at key 51, still above the limit of 2000.
TEST(KeyCounts, LimitHoldsUpToKey51) {
  const Tables t = run_arithmetic(16'000'000, 8, 50, 1000);
  for (std::size_t index = 0; index < 51; ++index) {
    EXPECT_EQ(t.on_value[index], 2000) << "key " << index + 1;
  }
  // Element 51 is key 52, whose half period of 1911 ticks is the first below the limit.
  EXPECT_LT(t.on_value[51], 2000);
}

// Runs the action and returns the reason it stopped for. Only a Stop is caught, so another kind of
// exception leaves the helper and fails the test; an action that runs through shows up as a
// mismatch with "no stop".
std::string stop_text(auto&& action) {
  try {
    action();
  } catch (const Stop& reason) {
    return reason.error_text();
  }
  return "no stop";
}

// A tick is prescaler times 10^9 divided by the clock. With prescaler 8, a clock of 8000000000
// still gives 1 ns, but one hertz more truncates to 0, which could not serve as the divisor for
// the limit in ticks.
TEST(TickNs, StopsWhenTheTickWouldBeZeroOrTheClockIsZero) {
  struct Case {
    std::int64_t clock;
    std::int64_t prescaler_value;
    std::string limit;
  };
  // The most negative clock is included because its magnitude does not fit in the signed type, so
  // simply negating it would overflow.
  const Case cases[] = {
      {0, 1, "1000000000"},
      {0, 1024, "1024000000000"},
      {1'000'000'001, 1, "1000000000"},
      {-1'000'000'001, 1, "1000000000"},
      {8'000'000'001, 8, "8000000000"},
      {-1'024'000'000'001, 1024, "1024000000000"},
      {std::numeric_limits<std::int64_t>::max(), 1024, "1024000000000"},
      {int64_min, 1, "1000000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(stop_text([&] { compute_tick_ns(c.clock, c.prescaler_value); }),
              "crystal frequency " + std::to_string(c.clock) +
                  " Hz is out of range: with prescaler " + std::to_string(c.prescaler_value) +
                  " it must be non-zero and at most " + c.limit + " Hz in magnitude");
  }
}

// The message shows percent although the function is given a fraction: 3e11 is reported as 3e+13%.
TEST(OnCount, StopsAtTheFirstKeyWithoutOne) {
  struct Case {
    double duty_cycle;  // already a fraction
    std::string text;
  };
  const Case cases[] = {
      {nan, "duty cycle NaN% is not a number: key 1 has no ON count"},
      {inf, "duty cycle +Inf% is infinite: key 1 has no ON count"},
      {-inf, "duty cycle -Inf% is infinite: key 1 has no ON count"},
      {1e300 / 100.0,
       "duty cycle 1e+300% is too large in magnitude: the ON count of key 1 lies outside the "
       "signed 64-bit range"},
      {-1e300 / 100.0,
       "duty cycle -1e+300% is too large in magnitude: the ON count of key 1 lies outside the "
       "signed 64-bit range"},
      // Key 1's period here is about 3.6e7 ticks, so the product passes 2^63.
      {3e11,
       "duty cycle 3e+13% is too large in magnitude: the ON count of key 1 lies outside the "
       "signed 64-bit range"},
  };
  for (const auto& c : cases) {
    ValueTable off_value{};
    ValueTable on_value{};
    EXPECT_EQ(stop_text([&] {
                // A limit of 0 would cut an infinite or huge ON down to 0, so these cases also
                // demand that the range is checked before the limit is applied.
                fill_key_counts(1'024'000'000'000, 1024, c.duty_cycle, 0, off_value, on_value);
              }),
              c.text);
  }
}

// Prescaler 0 makes the divisor 0 and the period infinite. The duty cycle is an ordinary 0.5, so
// the stop can only come from the period.
TEST(PeriodCount, StopsRatherThanConvertAnInfinitePeriod) {
  ValueTable off_value{};
  ValueTable on_value{};
  EXPECT_EQ(stop_text([&] { fill_key_counts(16'000'000, 0, 0.5, 0, off_value, on_value); }),
            "crystal frequency 16000000 Hz with prescaler 0 gives key 1 no period in ticks within "
            "the signed 64-bit range");
}

}  // namespace
