#pragma once

#include <cstdint>

#include "scan/digit_sequences.hpp"
#include "scan/scan_input.hpp"

// The characters of a real field, as gathered: a word, a sign, digits with a
// point, an exponent. Held as what they mean, so its size stays fixed
// however long the field runs.
struct RealToken {
  int nan_letters = 0;  // of the word nan, at the front
  char sign = 0;        // '+', '-', or 0 for none
  int inf_letters = 0;  // of the word inf, after the sign
  DecimalDigits digits;
  char exponent_letter = 0;  // 'e', 'E', 'p', or 0 for none
  char exponent_sign = 0;
  IntegerDigits exponent_digits;
  // After an e or E, digits count only while the exponent is below 10,000.
  std::int64_t capped_exponent = 0;

  void add_exponent_digit(char digit);
};

// Takes the characters of a real field that fit, in order, and hands back
// the first that does not; after a complete nan or inf nothing more is read.
RealToken gather_real_token(ScanInput& input);

// The token's value; fails with malformed_real when it fits no form, with
// out_of_range when it is too large for a finite double.
double real_value(const RealToken& token);
