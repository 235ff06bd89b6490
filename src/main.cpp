// Works out, for the 88 piano keys, how many Timer 1 ticks the output stays
// ON and OFF in one period of the key's tone, and writes both lists into
// comp_table.txt.

#include <cstdint>
#include <string>

#include "console.hpp"
#include "key_counts.hpp"
#include "output_file.hpp"
#include "scan/scanner.hpp"
#include "scan/standard_input.hpp"
#include "settings.hpp"
#include "stop.hpp"
#include "table_text.hpp"
#include "value_table.hpp"

int main() try {
  stop_when_memory_runs_out();
  ignore_signals_of_failed_writes();

  std::int64_t clock = clock_preset;
  std::int64_t x = x_preset;
  double duty_cycle = duty_cycle_preset;
  std::int64_t ontime_limit = ontime_limit_preset;
  const PrescalerTable prescaler = prescaler_elements;
  ValueTable off_value{};
  ValueTable on_value{};

  print_line(description);
  print_line(prompt);

  StandardInput standard_input;
  const ScanResult scanned =
      scan_settings(standard_input, "%d %d %f %d", {&clock, &x, &duty_cycle, &ontime_limit});
  // Input that could not be read must not pass for input that ended.
  if (scanned.failure == ScanFailure::read_failure) {
    stop_with_system_error("read standard input", standard_input.read_error());
  }

  x = lookup_prescaler(prescaler, x);

  OutputFile fo("comp_table.txt");  // from here on closed on every way out

  const std::int64_t prescaler_value = checked_prescaler_value(prescaler, x);
  fo.write(header_text(clock, prescaler_value, duty_cycle, ontime_limit));

  duty_cycle /= 100.0;
  const std::int64_t tick_ns = compute_tick_ns(clock, prescaler_value);
  const std::int64_t peak_onvalue = compute_peak_onvalue(ontime_limit, tick_ns);
  fill_key_counts(clock, prescaler_value, duty_cycle, peak_onvalue, off_value, on_value);

  std::string stringBuffer = section_text(off_title, off_value);
  fo.write(stringBuffer);
  stringBuffer = section_text(on_title, on_value);
  fo.write(stringBuffer);
  fo.write(closing_line);

  print_closing_message();

  fo.close();
  return 0;
} catch (...) {
  // fo is gone by now, so its pending close has run.
  report_caught_exception();
  return exit_status_stopped;
}
