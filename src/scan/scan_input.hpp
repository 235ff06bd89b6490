#pragma once

#include <cstdint>

#include "scan/character_classes.hpp"
#include "scan/scan_failure.hpp"
#include "scan/utf8_source.hpp"

// Ends the scan where the input stopped fitting the pattern; scan_settings
// turns it into its result.
struct ScanError {
  ScanFailure failure;
};

[[noreturn]] inline void fail(ScanFailure failure) { throw ScanError{failure}; }

// Returned by ScanInput::take in place of a character.
inline constexpr char32_t end_of_input = 0xFFFFFFFF;
// Returned by ScanInput::take_if when it took nothing.
inline constexpr char32_t not_taken = end_of_input;

// The characters of one scan: one character of pushback, the count of the
// characters taken, and an end of input that stays once it is reached.
class ScanInput {
 public:
  // However long a field runs, no more characters than this are taken.
  static constexpr std::int64_t consumed_limit = std::int64_t{1} << 30;

  explicit ScanInput(ByteSource& bytes) : source_(bytes) {}

  // The next character, or end_of_input. A failed read ends the scan.
  char32_t take();

  // The next take returns c again; it counts once it is taken again.
  void hand_back(char32_t c) {
    pushback_ = c;
    ++left_;
  }

  // Takes the next character when it fits; otherwise hands it back.
  template <typename Fits>
  char32_t take_if(Fits fits) {
    const char32_t c = take();
    if (c == end_of_input || fits(c)) return c;
    hand_back(c);
    return not_taken;
  }

 private:
  Utf8Source source_;
  char32_t pushback_ = end_of_input;  // end_of_input: none
  // The consumed count, counted down: how many characters may still be
  // taken. The end of input sets it to zero for good.
  std::int64_t left_ = consumed_limit;
};

// Takes digits for as long as they follow, handing each to `add` as a char.
template <typename Add>
void take_digits(ScanInput& input, Add add) {
  for (char32_t c = input.take_if(is_digit); c != not_taken; c = input.take_if(is_digit)) {
    add(static_cast<char>(c));
  }
}
