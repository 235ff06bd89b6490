/*
 * Sends console text straight to a descriptor with writev, retrying interrupted and short writes
 * and giving up silently on any other failure.
 */
#include "console.hpp"

#include <unistd.h>

#include <cerrno>
#include <csignal>

void ignore_signals_of_failed_writes() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

void write_ignoring_outcome(int fd, std::span<iovec> pieces) {
  while (!pieces.empty()) {
    if (pieces.front().iov_len == 0) {
      pieces = pieces.subspan(1);
      continue;
    }
    const ssize_t written = ::writev(fd, pieces.data(), static_cast<int>(pieces.size()));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    // Drop what was written: whole pieces, then the front of the next one.
    auto left = static_cast<std::size_t>(written);
    // With pieces of 5 and 1 bytes, a count of 5 drops the first and keeps the second; a count of
    // 6 empties the span.
    while (left >= pieces.front().iov_len) {
      left -= pieces.front().iov_len;
      pieces = pieces.subspan(1);
      if (pieces.empty()) return;
    }
    // This edits the caller's array, so its entries may be changed afterwards.
    pieces.front().iov_base = static_cast<char*>(pieces.front().iov_base) + left;
    pieces.front().iov_len -= left;
  }
}

void print_line(std::string_view text) { write_ignoring_outcome(STDOUT_FILENO, text, "\n"); }

void print_closing_message() { write_ignoring_outcome(STDOUT_FILENO, "\n", closing_text, "\n"); }
