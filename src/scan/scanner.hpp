#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <variant>

#include "scan/byte_source.hpp"
#include "scan/scan_failure.hpp"

struct ScanResult {
  int stored;
  ScanFailure failure;
};

using ScanTarget = std::variant<std::int64_t*, double*>;

// Reads values for the pattern's "%d" and "%f" fields into the targets, in
// order, storing each as soon as its field ends.
ScanResult scan_settings(ByteSource& input, std::string_view pattern,
                         std::initializer_list<ScanTarget> targets);
