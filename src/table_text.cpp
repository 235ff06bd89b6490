/*
 * Builds the text of the tables: numbers are formatted by std::to_chars into fixed buffers, and
 * the header and the sections are put together from those pieces. Nothing is written out here;
 * each function returns a string.
 */
#include "table_text.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

std::string decimal_text(std::int64_t value) {
  // The longest value, -9223372036854775808, takes 20 characters, so the conversion always fits.
  std::array<char, 24> digits{};
  const auto result = std::to_chars(digits.begin(), digits.end(), value);
  return {digits.begin(), result.ptr};
}

std::string two_decimals_text(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : "+Inf";
  // The largest double has 309 integer digits.
  std::array<char, 320> digits{};
  // At most a sign, 309 digits, the point and two decimals, 313 characters in all. A stored 0.125
  // gives 0.12 and 0.375 gives 0.38.
  const auto result =
      std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, 2);
  return {digits.begin(), result.ptr};
}

std::string header_text(std::int64_t clock, std::int64_t prescaler_value, double duty_cycle,
                        std::int64_t ontime_limit) {
  return "Generated ON and OFF time values for 16-bit Timer 1.\n\nAVR Crystal Frequency: " +
         decimal_text(clock) + " Hz\nPrescaler: 1:" + decimal_text(prescaler_value) +
         "\nDuty Cycle: " + two_decimals_text(duty_cycle) +
         "%\nOn-time: " + decimal_text(ontime_limit) + " us\n\n\n";
}

std::string item_text(std::int64_t value) {
  // 65534 is the last count written as a number; negative counts pass this test and are written
  // with their sign.
  if (value >= 65535) return "Overflow, ";
  return decimal_text(value) + ", ";
}

std::string section_text(std::string_view title, const ValueTable& values) {
  std::string text(title);
  for (const std::int64_t value : values) text += item_text(value);
  return text;
}
