#include "console.hpp"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

void ignore_broken_pipe() { std::signal(SIGPIPE, SIG_IGN); }

void write_ignoring_outcome(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

void print_line(std::string_view text) {
  std::string line(text);
  line += '\n';
  write_ignoring_outcome(STDOUT_FILENO, line);
}

void print_closing_message() {
  std::string message = "\n";
  message += closing_text;
  message += '\n';
  write_ignoring_outcome(STDOUT_FILENO, message);
}
