#pragma once

#include "scan/byte_source.hpp"

// Standard input, one read request per byte, so nothing is taken from it
// before the scan needs it.
class StandardInput final : public ByteSource {
 public:
  Read read_byte() override;
};
