#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "value_table.hpp"

inline constexpr std::string_view off_title = "OFF Values:\n\n";
inline constexpr std::string_view on_title = "\n\nON Values:\n\n";
inline constexpr std::string_view closing_line =
    "\n\nPut these numbers in the compare_off and compare_on arrays.";

// "%d": every signed 64-bit value in full.
std::string decimal_text(std::int64_t value);

// "%.2f": the exact stored double rounded half to even at two decimals,
// with "NaN", "+Inf" and "-Inf" for the values that have no digits.
std::string two_decimals_text(double value);

// The file's first lines, repeating the settings; the duty cycle in percent.
std::string header_text(std::int64_t clock, std::int64_t prescaler_value, double duty_cycle,
                        std::int64_t ontime_limit);

// Timer 1 counts to 16 bits, and 65535 itself is already too many.
std::string item_text(std::int64_t value);

// The title, then one item per key in key order.
std::string section_text(std::string_view title, const ValueTable& values);
