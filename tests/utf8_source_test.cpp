// Decoding standard input's bytes into characters.

#include "scan/utf8_source.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory_source.hpp"

namespace {

constexpr char32_t bad = replacement_character;

// Every character up to the end, which must then stay.
std::vector<char32_t> decode(MemorySource& bytes) {
  Utf8Source source(bytes);
  std::vector<char32_t> characters;
  for (;;) {
    const Utf8Source::Read read = source.read_character();
    if (read.status == Utf8Source::Status::end) break;
    EXPECT_EQ(read.status, Utf8Source::Status::character);
    if (read.status != Utf8Source::Status::character) break;
    characters.push_back(read.code_point);
  }
  EXPECT_EQ(source.read_character().status, Utf8Source::Status::end);
  return characters;
}

TEST(Utf8Source, DecodesAndReplacesEachBadByteOnce) {
  struct Case {
    std::string bytes;
    std::vector<char32_t> characters;
  };
  const Case cases[] = {
      {"A\x7F", {U'A', 0x7F}},
      {"\xC2\x80\xDF\xBF", {0x80, 0x7FF}},
      {"\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF", {0x800, 0xD7FF, 0xE000, 0xFFFF}},
      {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", {0x10000, 0x10FFFF}},
      // Bytes that can begin no sequence.
      {"\x80\xBF\xC0\xC1\xF5\xFF", {bad, bad, bad, bad, bad, bad}},
      // Second bytes that would make an overlong form, a surrogate or a
      // value past U+10FFFF.
      {"\xE0\x9F\xBF", {bad, bad, bad}},
      {"\xED\xA0\x80", {bad, bad, bad}},
      {"\xF0\x8F\xBF\xBF", {bad, bad, bad, bad}},
      {"\xF4\x90\x80\x80", {bad, bad, bad, bad}},
      // The bytes after the first one are read again: continuation bytes
      // alone, and a byte that starts the next character.
      {"\xE2\x82"
       "A",
       {bad, bad, U'A'}},
      {"\xF0\x9F\x8E\xC3\xA9", {bad, bad, bad, 0xE9}},
      {"\xE2\xE2\x82\xAC", {bad, 0x20AC}},
      // Cut short by the end.
      {"\xC3", {bad}},
      {"\xF0\x9F\x8E", {bad, bad, bad}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    MemorySource bytes(c.bytes);
    EXPECT_EQ(decode(bytes), c.characters);
    // Each byte is read from the source once, and its end is asked for once.
    EXPECT_EQ(bytes.requests(), c.bytes.size() + 1);
  }
}

TEST(Utf8Source, ReadErrorWithinASequenceIsReportedAtOnce) {
  MemorySource bytes("\xE2\x82\xAC", 1);
  Utf8Source source(bytes);
  EXPECT_EQ(source.read_character().status, Utf8Source::Status::error);
  EXPECT_EQ(bytes.requests(), 2U);
}

}  // namespace
