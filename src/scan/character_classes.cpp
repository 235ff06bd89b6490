#include "scan/character_classes.hpp"

#include <algorithm>
#include <array>

namespace {

struct CodePointRange {
  char32_t first;
  char32_t last;
};

constexpr std::array<CodePointRange, 11> space_characters{{
    {0x0009, 0x000D},  // tab, line feed, vertical tab, form feed, carriage return
    {0x0020, 0x0020},  // space
    {0x0085, 0x0085},  // next line
    {0x00A0, 0x00A0},  // no-break space
    {0x1680, 0x1680},  // ogham space mark
    {0x180E, 0x180E},  // Mongolian vowel separator
    {0x2000, 0x200A},  // en quad to hair space
    {0x2028, 0x2029},  // line separator, paragraph separator
    {0x202F, 0x202F},  // narrow no-break space
    {0x205F, 0x205F},  // medium mathematical space
    {0x3000, 0x3000},  // ideographic space
}};

}  // namespace

bool is_space_character(char32_t c) {
  return std::any_of(
      space_characters.begin(), space_characters.end(),
      [c](const CodePointRange& range) { return c >= range.first && c <= range.last; });
}
