#pragma once

// The line feed is the line break; every other space character, the
// carriage return included, separates values like a plain space.
inline constexpr char32_t line_break = U'\n';

// Whether the character is one of the space characters (the line feed among
// them). Nothing from U+10000 up is one.
bool is_space_character(char32_t c);

// Only the ASCII digits count.
inline bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

inline bool is_sign(char32_t c) { return c == U'+' || c == U'-'; }
