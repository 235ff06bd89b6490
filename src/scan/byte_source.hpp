#pragma once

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
