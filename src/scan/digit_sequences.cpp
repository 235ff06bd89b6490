#include "scan/digit_sequences.hpp"

#include <charconv>
#include <system_error>

std::optional<std::int64_t> IntegerDigits::value(bool negative) const {
  if (too_long_) return std::nullopt;
  if (kept_count_ == 0) return 0;
  std::array<char, kept_limit + 1> text{};
  std::size_t length = 0;
  if (negative) text[length++] = '-';
  for (std::size_t i = 0; i < kept_count_; ++i) text[length++] = kept_[i];
  std::int64_t result = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + length, result);
  if (error != std::errc{}) return std::nullopt;
  return result;
}

std::optional<double> DecimalDigits::value(bool negative, std::int64_t power_of_ten) const {
  const double zero = negative ? -0.0 : 0.0;
  if (kept_.empty()) return zero;
  // The value lies in [10^(e-1), 10^e): beyond these bounds there is no
  // need to ask, and the exponent written out stays short.
  const std::int64_t e = exponent_ + power_of_ten;
  if (e > 310) return std::nullopt;
  if (e < -330) return zero;

  std::string text = negative ? "-0." : "0.";
  text += kept_;
  if (sticky_) text += '1';
  text += 'e';
  text += std::to_string(e);
  double result = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
  // Overflow and underflow come back alike; the exponent tells them apart.
  if (error == std::errc::result_out_of_range) {
    if (e > 0) return std::nullopt;
    return zero;
  }
  return result;
}
