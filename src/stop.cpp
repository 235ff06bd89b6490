#include "stop.hpp"

#include <unistd.h>

#include "console.hpp"

void stop(std::string error_text) { throw Stop(std::move(error_text)); }

void report_stop(const Stop& reason) {
  write_ignoring_outcome(STDERR_FILENO, "panic: " + reason.error_text() + "\n");
}
