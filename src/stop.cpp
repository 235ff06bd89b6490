/*
 * Ends a run by exception: stop throws the reason, and report_stop, called while an exception is
 * being handled, rethrows it to pick the message by type.
 */
#include "stop.hpp"

#include <unistd.h>

#include <exception>
#include <new>

#include "console.hpp"

void stop(std::string error_text) { throw Stop(std::move(error_text)); }

namespace {

template <typename... Texts>
void write_panic_line(const Texts&... texts) {
  write_ignoring_outcome(STDERR_FILENO, "panic: ", texts..., "\n");
}

}  // namespace

void report_stop() noexcept {
  // Rethrowing the exception in hand allocates nothing.
  try {
    // Outside a handler there is nothing to rethrow, and this would call std::terminate.
    throw;
  } catch (const Stop& reason) {
    write_panic_line(reason.error_text());
  } catch (const std::bad_alloc&) {
    // This handler has to precede the one for std::exception, which would match bad_alloc too.
    write_panic_line("out of memory");
  } catch (const std::exception& failure) {
    write_panic_line("internal error: ", failure.what());
  } catch (...) {
    write_panic_line("internal error");
  }
}
