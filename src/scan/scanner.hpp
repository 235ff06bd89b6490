#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <variant>

// Where the input first failed to fit the pattern.
enum class ScanFailure {
  none,
  end_of_input,
  unexpected_line_break,
  missing_separator,
  no_digits,
  out_of_range,
  malformed_real,
  read_failure,
};

struct ScanResult {
  int stored;
  ScanFailure failure;
};

// Bytes one at a time: standard input, or memory in tests.
class ByteSource {
 public:
  enum class Status { byte, end, error };
  struct Read {
    Status status;
    unsigned char byte;
  };
  virtual ~ByteSource() = default;
  virtual Read read_byte() = 0;
};

// Standard input, one read request per byte, so nothing is taken from it
// before the scan needs it.
class StandardInput final : public ByteSource {
 public:
  Read read_byte() override;
};

using ScanTarget = std::variant<std::int64_t*, double*>;

// Reads values for the pattern's "%d" and "%f" fields into the targets, in
// order, storing each as soon as its field ends.
ScanResult scan_settings(ByteSource& input, std::string_view pattern,
                         std::initializer_list<ScanTarget> targets);
