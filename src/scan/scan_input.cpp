/*
 * Yields a handed-back character before decoding a new one, within the limit on characters taken.
 */
#include "scan/scan_input.hpp"

char32_t ScanInput::take() {
  if (pushback_ != end_of_input) {
    const char32_t c = pushback_;
    pushback_ = end_of_input;
    // Offsets the increment in hand_back, so a character taken twice counts once.
    --left_;
    return c;
  }
  if (left_ == 0) return end_of_input;
  const Utf8Source::Read read = source_.read_character();
  switch (read.status) {
    case Utf8Source::Status::character:
      --left_;
      return read.code_point;
    case Utf8Source::Status::end:
      // Keeps later calls from reading the source again.
      left_ = 0;
      return end_of_input;
    case Utf8Source::Status::error:
      break;
  }
  fail(ScanFailure::read_failure);
}
