#include "scan/real_token.hpp"

#include <cmath>
#include <limits>
#include <string_view>

#include "scan/character_classes.hpp"

namespace {

bool is_exponent_letter(char32_t c) { return c == U'e' || c == U'E' || c == U'p'; }

// The digits, signs, points and letters of a token are all ASCII.
char ascii(char32_t c) { return static_cast<char>(c); }

// Takes the letters of `word` (lower case) in either case, as far as they
// follow; true when all of them were taken.
bool take_word(ScanInput& input, std::string_view word, int& taken) {
  for (const char letter : word) {
    const char upper = static_cast<char>(letter - 'a' + 'A');
    const auto fits = [letter, upper](char32_t c) {
      return c == static_cast<char32_t>(letter) || c == static_cast<char32_t>(upper);
    };
    if (input.take_if(fits) == not_taken) return false;
    ++taken;
  }
  return true;
}

char take_sign(ScanInput& input) {
  const char32_t sign = input.take_if(is_sign);
  return sign == not_taken ? 0 : ascii(sign);
}

// first times two to the power `power`: infinity past 2^1023 and zero below
// 2^-1074 (first's sign kept), the nearest double ties to even otherwise.
double scale_by_power_of_two(double first, std::int64_t power) {
  const double infinity = std::copysign(std::numeric_limits<double>::infinity(), first);
  const double zero = std::copysign(0.0, first);
  if (first == 0.0) return zero;
  // Far enough out, every finite non-zero first part ends the same way; this
  // also keeps the sum below from overflowing.
  if (power > 4096) return infinity;
  if (power < -4096) return zero;

  int first_exponent = 0;  // first = m * 2^first_exponent, m in [0.5, 1)
  std::frexp(first, &first_exponent);
  const std::int64_t exponent = first_exponent - 1 + power;  // of f in [1, 2)
  if (exponent > 1023) return infinity;
  // Below 2^-1074 the product is zero, even where its nearest double would
  // be 2^-1074 itself.
  if (exponent < -1074) return zero;
  // Exact in the normal range, rounded once to nearest even among the
  // subnormals.
  return std::ldexp(first, static_cast<int>(power));
}

}  // namespace

void RealToken::add_exponent_digit(char digit) {
  exponent_digits.add(digit);
  if (capped_exponent < 10'000) capped_exponent = capped_exponent * 10 + (digit - '0');
}

RealToken gather_real_token(ScanInput& input) {
  RealToken token;
  if (take_word(input, "nan", token.nan_letters)) return token;
  token.sign = take_sign(input);
  if (take_word(input, "inf", token.inf_letters)) return token;
  take_digits(input, [&token](char digit) { token.digits.add_integer_digit(digit); });
  if (input.take_if([](char32_t c) { return c == U'.'; }) != not_taken) {
    take_digits(input, [&token](char digit) { token.digits.add_fraction_digit(digit); });
  }
  if (const char32_t letter = input.take_if(is_exponent_letter); letter != not_taken) {
    token.exponent_letter = ascii(letter);
    token.exponent_sign = take_sign(input);
    take_digits(input, [&token](char digit) { token.add_exponent_digit(digit); });
  }
  return token;
}

double real_value(const RealToken& token) {
  if (token.nan_letters == 3) return std::numeric_limits<double>::quiet_NaN();
  // Letters of a word that was cut short fit no form.
  if (token.nan_letters != 0) fail(ScanFailure::malformed_real);
  const bool negative = token.sign == '-';
  if (token.inf_letters == 3) {
    const double infinity = std::numeric_limits<double>::infinity();
    return negative ? -infinity : infinity;
  }
  if (token.inf_letters != 0 || token.digits.empty()) fail(ScanFailure::malformed_real);
  if (token.exponent_letter != 0 && token.exponent_digits.empty()) {
    fail(ScanFailure::malformed_real);
  }

  const bool negative_exponent = token.exponent_sign == '-';
  if (token.exponent_letter == 'p') {
    const auto first = token.digits.value(negative, 0);
    const auto power = token.exponent_digits.value(negative_exponent);
    if (!first || !power) fail(ScanFailure::out_of_range);
    return scale_by_power_of_two(*first, *power);
  }
  const std::int64_t exponent = negative_exponent ? -token.capped_exponent : token.capped_exponent;
  const auto value = token.digits.value(negative, exponent);
  if (!value) fail(ScanFailure::out_of_range);
  return *value;
}
