#pragma once

#include <string>

#include "program_run.hpp"

// The table for 16000000 Hz, prescaler 8, duty cycle 50 %, on-time 1000 us,
// kept byte for byte in tests/golden.
inline std::string worked_example_table() { return read_file(GOLDEN_DIR "/worked_example.txt"); }
