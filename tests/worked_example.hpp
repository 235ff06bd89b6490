#pragma once

#include <string>

// The table for 16000000 Hz, prescaler 8, duty cycle 50 %, on-time 1000 us,
// kept byte for byte in tests/golden.
std::string worked_example_table();
