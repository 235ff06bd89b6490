#include "scanner.hpp"

ByteSource::Read StandardInput::read_byte() { return {Status::end, 0}; }

ScanResult scan_settings(ByteSource& /*input*/, std::string_view /*pattern*/,
                         std::initializer_list<ScanTarget> /*targets*/) {
  // Not read yet: every setting keeps its preset.
  return {0, ScanFailure::end_of_input};
}
