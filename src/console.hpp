#pragma once

#include <sys/uio.h>

#include <array>
#include <span>
#include <string_view>

inline constexpr std::string_view description =
    "Program for determining compare match values for Timer 1, so piano notes can be "
    "replicated. Frequency of each key from 1 to 88 is calculated. Based on Timer 1 "
    "settings, corresponding start values are mathed out. Timer 1 is assumed to be 16 "
    "bits. Prescaler assumed to be either 1, 8, 64, 256 or 1024.\n";

inline constexpr std::string_view prompt =
    "Enter AVR Crystal frequency in Hertz, prescaler value (1, 8, 64, 256 or 1024), duty "
    "cycle in percent and maximum on-time in micro-seconds. Seperate values with a space.";

inline constexpr std::string_view closing_text = "Done. The tables are in comp_table.txt.";

// A console that is closed, full or a pipe nobody reads must not end the
// run, and neither may a file that grows past the size limit: such writes
// have to fail, and be reported as failures, instead of killing us.
void ignore_signals_of_failed_writes();

// Hands the pieces to the system in one write (and again for what a short
// count left over); a failure is not reported, the run goes on. Nothing is
// allocated, so this works when memory has run out.
void write_ignoring_outcome(int fd, std::span<iovec> pieces);

template <typename... Texts>
void write_ignoring_outcome(int fd, const Texts&... texts) {
  std::array<iovec, sizeof...(Texts)> pieces{
      iovec{const_cast<char*>(std::string_view(texts).data()), std::string_view(texts).size()}...};
  write_ignoring_outcome(fd, std::span<iovec>(pieces));
}

// The text and one line feed, in one write to standard output.
void print_line(std::string_view text);

// A line feed, the closing text and a line feed, in one write.
void print_closing_message();
