#pragma once

#include <array>
#include <cstdint>

inline constexpr std::int64_t key_count = 88;

// One count per piano key: element key_number - 1 belongs to key key_number.
using ValueTable = std::array<std::int64_t, key_count>;
