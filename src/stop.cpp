#include "stop.hpp"

#include <unistd.h>

#include <cctype>
#include <cstring>
#include <exception>
#include <new>

#include "console.hpp"

void stop(std::string error_text) { throw Stop(std::move(error_text)); }

namespace {

// The C library's message, lower-cased at the front to follow "name: ".
std::string system_text(int error) {
  std::string text = std::strerror(error);
  if (!text.empty()) {
    text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  }
  return text;
}

}  // namespace

void stop_with_system_error(const std::string& what, int error) {
  stop(what + ": " + system_text(error));
}

namespace {

template <typename... Texts>
void write_panic_line(const Texts&... texts) {
  write_ignoring_outcome(STDERR_FILENO, "panic: ", texts..., "\n");
}

}  // namespace

void report_stop() noexcept {
  // Rethrowing the exception in hand allocates nothing.
  try {
    throw;
  } catch (const Stop& reason) {
    write_panic_line(reason.error_text());
  } catch (const std::bad_alloc&) {
    write_panic_line("out of memory");
  } catch (const std::exception& failure) {
    write_panic_line("internal error: ", failure.what());
  } catch (...) {
    write_panic_line("internal error");
  }
}
