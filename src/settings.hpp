#pragma once

#include <array>
#include <cstdint>

inline constexpr std::int64_t clock_preset = 8'000'000;
inline constexpr std::int64_t x_preset = 0;
inline constexpr double duty_cycle_preset = 0.0;
inline constexpr std::int64_t ontime_limit_preset = 0;

using PrescalerTable = std::array<std::int64_t, 5>;
inline constexpr PrescalerTable prescaler_elements{1, 8, 64, 256, 1024};

// Where the entered prescaler is an element of the table, its position;
// otherwise the entry unchanged (so 0, 2, 3 and 4 act as positions).
std::int64_t lookup_prescaler(const PrescalerTable& prescaler, std::int64_t x);

// prescaler[x]; stops the run when x is not a position of the table.
std::int64_t checked_prescaler_value(const PrescalerTable& prescaler, std::int64_t x);
