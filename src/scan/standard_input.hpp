#pragma once

#include "scan/byte_source.hpp"

// Standard input, one read request per byte, so nothing is taken from it
// before the scan needs it. A standard input left non-blocking by whoever
// started us is waited for, as a blocking one would be.
class StandardInput final : public ByteSource {
 public:
  Read read_byte() override;

  // The system's error number for the read that failed; 0 while none has.
  [[nodiscard]] int read_error() const { return read_error_; }

 private:
  int read_error_ = 0;
};
