#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// Fields may run to a billion digits, so neither class below holds all of
// them: each keeps what can still change the value, in bounded memory.

// The digits of a signed decimal integer.
class IntegerDigits {
 public:
  void add(char digit) {
    any_digit_ = true;
    if (kept_count_ == 0 && digit == '0') return;
    if (kept_count_ == kept_limit) {
      too_long_ = true;
      return;
    }
    kept_[kept_count_++] = digit;
  }
  [[nodiscard]] bool empty() const { return !any_digit_; }
  // The value with the given sign; none outside the signed 64-bit range.
  [[nodiscard]] std::optional<std::int64_t> value(bool negative) const;

 private:
  // 2^63 has 19 digits, so a twentieth significant digit is out of range.
  static constexpr std::size_t kept_limit = 19;
  bool any_digit_ = false;
  std::array<char, kept_limit> kept_{};  // from the first non-zero digit on
  std::size_t kept_count_ = 0;
  bool too_long_ = false;
};

// The digits of a decimal number with at most one point among them, held as
// 0.d1d2d3... times ten to the power `exponent`, d1 being the first non-zero
// digit.
class DecimalDigits {
 public:
  void add_integer_digit(char digit) {
    any_digit_ = true;
    if (kept_.empty() && digit == '0') return;
    keep(digit);
    ++exponent_;
  }
  void add_fraction_digit(char digit) {
    any_digit_ = true;
    if (kept_.empty() && digit == '0') {
      --exponent_;
      return;
    }
    keep(digit);
  }
  [[nodiscard]] bool empty() const { return !any_digit_; }
  // The nearest double, ties to even, to the number times ten to the power
  // `power_of_ten`, with the given sign; zero keeps that sign. None past the
  // largest finite double.
  [[nodiscard]] std::optional<double> value(bool negative, std::int64_t power_of_ten) const;

 private:
  // More than enough for correct rounding: a double's exact decimal value
  // (or a halfway point between two) needs well under 800 significant
  // digits, and a digit beyond that can only tip a tie, which `sticky_` keeps.
  static constexpr std::size_t kept_limit = 800;
  void keep(char digit) {
    if (kept_.size() < kept_limit) {
      kept_.push_back(digit);
    } else if (digit != '0') {
      sticky_ = true;
    }
  }

  bool any_digit_ = false;
  std::string kept_;     // significant digits, at most kept_limit
  bool sticky_ = false;  // a non-zero digit was dropped
  std::int64_t exponent_ = 0;
};
