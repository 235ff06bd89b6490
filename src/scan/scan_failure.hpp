#pragma once

#include <string_view>

// Where the input first failed to fit the pattern.
enum class ScanFailure {
  none,
  end_of_input,
  unexpected_line_break,
  missing_separator,
  no_digits,
  out_of_range,
  malformed_real,
  read_failure,
};

// The enumerator's name, for test output and measurements.
constexpr std::string_view scan_failure_name(ScanFailure failure) {
  switch (failure) {
    case ScanFailure::none:
      return "none";
    case ScanFailure::end_of_input:
      return "end_of_input";
    case ScanFailure::unexpected_line_break:
      return "unexpected_line_break";
    case ScanFailure::missing_separator:
      return "missing_separator";
    case ScanFailure::no_digits:
      return "no_digits";
    case ScanFailure::out_of_range:
      return "out_of_range";
    case ScanFailure::malformed_real:
      return "malformed_real";
    case ScanFailure::read_failure:
      return "read_failure";
  }
  return "unknown";
}
