#include "scan/scanner.hpp"

#include <stdexcept>

#include "scan/character_classes.hpp"
#include "scan/digit_sequences.hpp"
#include "scan/real_token.hpp"
#include "scan/scan_input.hpp"

namespace {

// One space character or more, with at most one line break, which ends it.
// Running into the end of input still matches: the field after it then
// finds no value.
void match_separator(ScanInput& input) {
  char32_t c = input.take();
  if (c == end_of_input || c == line_break) return;
  if (!is_space_character(c)) fail(ScanFailure::missing_separator);
  for (;;) {
    c = input.take();
    if (c == end_of_input || c == line_break) return;
    if (!is_space_character(c)) {
      input.hand_back(c);
      return;
    }
  }
}

// A value stands on the same line as the separator's line break (if any), so
// a further line break before it is one too many.
void skip_to_field(ScanInput& input) {
  for (;;) {
    const char32_t c = input.take();
    if (c == end_of_input) fail(ScanFailure::end_of_input);
    if (c == line_break) fail(ScanFailure::unexpected_line_break);
    if (!is_space_character(c)) {
      input.hand_back(c);
      return;
    }
  }
}

std::int64_t read_integer_field(ScanInput& input) {
  const bool negative = input.take_if(is_sign) == U'-';
  const char32_t first = input.take();
  if (first == end_of_input) fail(ScanFailure::end_of_input);
  if (!is_digit(first)) fail(ScanFailure::no_digits);

  IntegerDigits digits;
  digits.add(static_cast<char>(first));
  take_digits(input, [&digits](char digit) { digits.add(digit); });
  const auto value = digits.value(negative);
  if (!value) fail(ScanFailure::out_of_range);
  return *value;
}

double read_real_field(ScanInput& input) { return real_value(gather_real_token(input)); }

template <typename Value>
Value* target_of(const ScanTarget* target, const ScanTarget* end) {
  if (target == end) throw std::invalid_argument("scan pattern has more fields than targets");
  return std::get<Value*>(*target);
}

}  // namespace

ScanResult scan_settings(ByteSource& bytes, std::string_view pattern,
                         std::initializer_list<ScanTarget> targets) {
  ScanInput input(bytes);
  const ScanTarget* target = targets.begin();
  int stored = 0;
  try {
    for (std::size_t at = 0; at < pattern.size(); ++at) {
      const std::string_view piece = pattern.substr(at, 2);
      if (piece == "%d") {
        auto* value = target_of<std::int64_t>(target++, targets.end());
        skip_to_field(input);
        *value = read_integer_field(input);
        ++stored;
        ++at;
      } else if (piece == "%f") {
        auto* value = target_of<double>(target++, targets.end());
        skip_to_field(input);
        *value = read_real_field(input);
        ++stored;
        ++at;
      } else if (pattern[at] == ' ') {
        match_separator(input);
      } else {
        throw std::invalid_argument("scan pattern piece not understood");
      }
    }
  } catch (const ScanError& error) {
    return {stored, error.failure};
  }
  return {stored, ScanFailure::none};
}
