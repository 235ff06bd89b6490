#pragma once

#include <string>
#include <string_view>

// The output file, open from a successful create until exactly one close.
// Every failure stops the run; a close still pending when the run stops
// runs from the destructor, its outcome ignored.
class OutputFile {
 public:
  // Creates the file in the current directory for reading and writing,
  // emptying it if it exists.
  explicit OutputFile(std::string name);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Hands the whole text over; a part that does not reach the file stops the
  // run, since a cut table must not pass for a finished one.
  void write(std::string_view text);

  // The close at the end of a complete run. It is no longer pending once
  // tried, so a failed close is never tried again.
  void close();

 private:
  // Stops with the operation, the file's name and the system's text.
  [[noreturn]] void stop_on(std::string_view operation, int error) const;

  std::string name_;
  int fd_;
};
