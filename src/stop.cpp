#include "stop.hpp"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

#include "console.hpp"

namespace {

// The C library's message, lower-cased at the front to follow "name: ".
std::string system_text(int error) {
  std::string text = std::strerror(error);
  if (!text.empty()) {
    text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  }
  return text;
}

template <typename... Texts>
void write_panic_line(const Texts&... texts) {
  write_ignoring_outcome(STDERR_FILENO, "panic: ", texts..., "\n");
}

// As the new-handler, this runs where operator new would throw: neither the
// line nor the exit needs memory, and no exception has to be made.
[[noreturn]] void stop_out_of_memory() {
  write_panic_line("out of memory");
  ::_exit(exit_status_stopped);
}

std::terminate_handler runtime_terminate = nullptr;

// The runtime comes here, with no exception in flight, when it finds no
// memory to throw an exception in: its reserve for that is made before main,
// and may have failed as well. Anything else that comes here is a fault of
// the program's own, and keeps the runtime's report.
[[noreturn]] void terminate_out_of_memory() {
  if (!std::current_exception()) {
    void* probe = std::malloc(256);  // about what an exception takes
    std::free(probe);
    if (probe == nullptr) stop_out_of_memory();
  }
  if (runtime_terminate != nullptr) runtime_terminate();
  std::abort();
}

}  // namespace

void stop(std::string error_text) { throw Stop(std::move(error_text)); }

void stop_with_system_error(const std::string& what, int error) {
  stop(what + ": " + system_text(error));
}

void stop_when_memory_runs_out() {
  std::set_new_handler(stop_out_of_memory);
  runtime_terminate = std::set_terminate(terminate_out_of_memory);
}

void report_caught_exception() noexcept {
  // Rethrowing the exception in hand allocates nothing.
  try {
    throw;
  } catch (const Stop& reason) {
    write_panic_line(reason.error_text());
  } catch (const std::exception& failure) {
    write_panic_line("internal error: ", failure.what());
  } catch (...) {
    write_panic_line("internal error");
  }
}
