#include "key_counts.hpp"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>

#include "int64_arith.hpp"
#include "key_frequency.hpp"
#include "stop.hpp"
#include "table_text.hpp"

namespace {

constexpr std::int64_t ns_per_second = 1'000'000'000;
constexpr std::int64_t ns_per_us = 1000;

std::string printf_g(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Non-finite duty cycles are named as the header shows them.
[[noreturn]] void stop_for_on_count(double duty_cycle, std::int64_t key_number) {
  const std::string key = std::to_string(key_number);
  if (std::isnan(duty_cycle)) {
    stop("duty cycle " + two_decimals_text(duty_cycle) + "% is not a number: key " + key +
         " has no ON count");
  }
  if (std::isinf(duty_cycle)) {
    stop("duty cycle " + two_decimals_text(duty_cycle) + "% is infinite: key " + key +
         " has no ON count");
  }
  stop("duty cycle " + printf_g(duty_cycle * 100.0) +
       "% is too large in magnitude: the ON count of key " + key +
       " lies outside the signed 64-bit range");
}

// Cannot happen for a prescaler from the table: |clock| / 27.5 Hz is below
// 2^63. Checked all the same, as the conversion would be undefined.
[[noreturn]] void stop_for_period(std::int64_t clock, std::int64_t prescaler_value,
                                  std::int64_t key_number) {
  stop("crystal frequency " + std::to_string(clock) + " Hz with prescaler " +
       std::to_string(prescaler_value) + " gives key " + std::to_string(key_number) +
       " no period in ticks within the signed 64-bit range");
}

}  // namespace

std::int64_t compute_tick_ns(std::int64_t clock, std::int64_t prescaler_value) {
  const double ns_per_tick_times_clock =
      static_cast<double>(prescaler_value) * static_cast<double>(ns_per_second);
  const double quotient = ns_per_tick_times_clock / static_cast<double>(clock);
  // A zero clock gives an infinite quotient and one beyond the limit a zero
  // tick; no count could follow from either.
  const std::optional<std::int64_t> tick_ns = truncate_to_int64(quotient);
  if (!tick_ns || *tick_ns == 0) {
    stop("crystal frequency " + std::to_string(clock) + " Hz is out of range: with prescaler " +
         std::to_string(prescaler_value) + " it must be non-zero and at most " +
         std::to_string(wrapping_mul(prescaler_value, ns_per_second)) + " Hz in magnitude");
  }
  return *tick_ns;
}

std::int64_t compute_peak_onvalue(std::int64_t ontime_limit, std::int64_t tick_ns) {
  return wrapping_div(wrapping_mul(ontime_limit, ns_per_us), tick_ns);
}

void fill_key_counts(std::int64_t clock, std::int64_t prescaler_value, double duty_cycle,
                     std::int64_t peak_onvalue, ValueTable& off_value, ValueTable& on_value) {
  for (std::int64_t key_number = 1; key_number <= key_count; ++key_number) {
    const auto index = static_cast<std::size_t>(key_number - 1);
    // The exact tick length, not the truncated tick_ns.
    const double period_ticks = static_cast<double>(clock) /
                                (static_cast<double>(prescaler_value) * key_frequency(key_number));

    const std::optional<std::int64_t> period_count = truncate_to_int64(period_ticks);
    if (!period_count) stop_for_period(clock, prescaler_value, key_number);
    // From the untruncated period, so the ON count does not lose a tick.
    const std::optional<std::int64_t> on_count = truncate_to_int64(duty_cycle * period_ticks);
    if (!on_count) stop_for_on_count(duty_cycle, key_number);

    on_value[index] = *on_count > peak_onvalue ? peak_onvalue : *on_count;
    off_value[index] = wrapping_sub(*period_count, on_value[index]);
  }
}
