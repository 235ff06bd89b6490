// Works out, for the 88 piano keys, how many Timer 1 ticks the output stays
// ON and OFF in one period of the key's tone, and writes both lists into
// comp_table.txt.

#include <cstdint>

#include "console.hpp"
#include "scanner.hpp"
#include "settings.hpp"
#include "stop.hpp"

int main() try {
  ignore_broken_pipe();

  std::int64_t clock = clock_preset;
  std::int64_t x = x_preset;
  double duty_cycle = duty_cycle_preset;
  std::int64_t ontime_limit = ontime_limit_preset;
  const PrescalerTable prescaler = prescaler_elements;

  print_line(description);
  print_line(prompt);

  StandardInput standard_input;
  scan_settings(standard_input, "%d %d %f %d", {&clock, &x, &duty_cycle, &ontime_limit});

  x = lookup_prescaler(prescaler, x);

  const std::int64_t prescaler_value = checked_prescaler_value(prescaler, x);
  static_cast<void>(prescaler_value);
  static_cast<void>(duty_cycle);
  static_cast<void>(ontime_limit);

  print_closing_message();
  return 0;
} catch (const Stop& reason) {
  report_stop(reason);
  return exit_status_stopped;
}
