/*
 * Pins down the exact text of the table's parts, from single items and two-decimal numbers up to
 * the header and a whole section. The larger parts are built on the smaller rules, so a change in
 * rounding or in the overflow limit also shows in the header or section tests.
 */
#include "table_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

TEST(TableText, ItemsUpTo65534AreNumbersAndTheRestOverflow) {
  // The limit works on one side only: 65535 is already Overflow although it fits in 16 bits, while
  // negative values are written out in full down to the smallest.
  const struct {
    std::int64_t value;
    const char* item;
  } cases[] = {
      {65534, "65534, "},
      {65535, "Overflow, "},
      {65536, "Overflow, "},
      {std::numeric_limits<std::int64_t>::max(), "Overflow, "},
      {0, "0, "},
      {-36364, "-36364, "},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808, "},
  };
  for (const auto& c : cases) EXPECT_EQ(item_text(c.value), c.item) << c.value;
}

TEST(TableText, TwoDecimalsRoundTheStoredValueHalfToEven) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // A negative value that rounds to zero keeps its sign, so -0.001 gives -0.00, but NaN loses its
  // sign. Infinity carries a plus, unlike finite positive values.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {2.675, "2.67"},     // stored just below ...675
      {1.005, "1.00"},     // stored just below ...005
      {33.335, "33.34"},   // stored just above ...335
      {99.995, "100.00"},  // carries into a new digit
      {0.125, "0.12"},     // exactly halfway: to even
      {0.375, "0.38"},     // exactly halfway: to even
      {50.0, "50.00"},
      {0.0, "0.00"},
      {-50.0, "-50.00"},
      {-0.0, "-0.00"},
      {-0.001, "-0.00"},
      {5e-324, "0.00"},
      {1e22, "10000000000000000000000.00"},
      {nan, "NaN"},
      {-nan, "NaN"},
      {inf, "+Inf"},
      {-inf, "-Inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(two_decimals_text(c.value), c.text) << c.text;
}

TEST(TableText, LargestDoubleIsWrittenWithAllItsDigits) {
  const std::string text = two_decimals_text(-std::numeric_limits<double>::max());
  // One sign, 309 digits before the point, as the value is about 1.797693e308, and three
  // characters for .00.
  EXPECT_EQ(text.size(), 1U + 309U + 3U);
  EXPECT_EQ(text.substr(0, 8), "-1797693");
  EXPECT_EQ(text.substr(text.size() - 3), ".00");
}

TEST(TableText, HeaderRepeatsTheSettingsInPercent) {
  // The prescaler is passed as its value, not its position, and the duty cycle is already in
  // percent.
  EXPECT_EQ(header_text(-16000000, 1024, 2.675, std::numeric_limits<std::int64_t>::min()),
            "Generated ON and OFF time values for 16-bit Timer 1.\n\n"
            "AVR Crystal Frequency: -16000000 Hz\n"
            "Prescaler: 1:1024\n"
            "Duty Cycle: 2.67%\n"
            "On-time: -9223372036854775808 us\n\n\n");
}

TEST(TableText, SectionHoldsItsTitleAndOneItemPerKeyInOrder) {
  ValueTable values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<std::int64_t>(i);
  // Each other item equals its index, which makes the order visible. This one lies above 65534 to
  // show that a section applies the overflow rule too.
  values[0] = 70727;
  const std::string text = section_text(on_title, values);
  EXPECT_EQ(text.substr(0, 36), "\n\nON Values:\n\nOverflow, 1, 2, 3, 4, ");
  EXPECT_EQ(text.substr(text.size() - 8), "86, 87, ");
}

}  // namespace
