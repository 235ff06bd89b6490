#pragma once

#include <string>
#include <utility>

// The one way a run ends early. Whatever must end the run throws a Stop;
// main catches it, like any other exception, outside the scope that owns
// the output file, so the file's pending close has run before the message
// is written.
class Stop {
 public:
  explicit Stop(std::string error_text) : error_text_(std::move(error_text)) {}
  [[nodiscard]] const std::string& error_text() const { return error_text_; }

 private:
  std::string error_text_;
};

inline constexpr int exit_status_stopped = 2;

[[noreturn]] void stop(std::string error_text);

// Stops with "<what>: " and the system's text for the error number, as in
// "open comp_table.txt: permission denied".
[[noreturn]] void stop_with_system_error(const std::string& what, int error);

// From here on, memory running out ends the run at once, wherever it
// happens, with "panic: out of memory" and exit status 2; what was written
// to the output file stays there.
void stop_when_memory_runs_out();

// Called from a handler that caught anything: writes "panic: " and the
// reason as one line on standard error, without allocating. A stop gives its
// own text; any other exception is told as an internal error.
void report_caught_exception() noexcept;
