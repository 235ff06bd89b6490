/*
 * Turns a lead byte and the bytes after it into one code point. The lead byte selects a shape: the
 * sequence length, the bounds for the second byte and the first payload bits. A loop then adds six
 * bits per byte, and a byte out of bounds or an early end yields the replacement character and
 * queues what was read after the lead.
 */
#include "scan/utf8_source.hpp"

#include <stdexcept>

namespace {

// What a lead byte asks of the rest of its sequence. The second byte's range
// is narrower after E0, ED, F0 and F4, which keeps out overlong forms,
// surrogates and code points above U+10FFFF.
struct SequenceShape {
  int length;  // 0: the byte can begin no sequence
  unsigned char second_low;
  unsigned char second_high;
  char32_t lead_bits;
};

SequenceShape shape_of(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF, lead & 0x1Fu};
  if (lead == 0xE0) return {3, 0xA0, 0xBF, lead & 0x0Fu};
  if (lead == 0xED) return {3, 0x80, 0x9F, lead & 0x0Fu};
  // E0 and ED fall inside this range too, so their own tests must come first; otherwise ED A0 80
  // would pass as the surrogate U+D800.
  if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF, lead & 0x0Fu};
  if (lead == 0xF0) return {4, 0x90, 0xBF, lead & 0x07u};
  if (lead == 0xF4) return {4, 0x80, 0x8F, lead & 0x07u};
  if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF, lead & 0x07u};
  return {0, 0, 0, 0};
}

}  // namespace

Utf8Source::Read Utf8Source::decode_from(ByteSource::Read lead) {
  if (lead.status == ByteSource::Status::end) return {Status::end, 0};
  if (lead.status == ByteSource::Status::error) return {Status::error, 0};

  const SequenceShape shape = shape_of(lead.byte);
  if (shape.length == 0) return {Status::character, replacement_character};

  char32_t code_point = shape.lead_bits;
  std::array<unsigned char, 3> taken{};
  std::size_t count = 0;
  for (int position = 1; position < shape.length; ++position) {
    const ByteSource::Read next = next_byte();
    if (next.status == ByteSource::Status::error) return {Status::error, 0};
    if (next.status == ByteSource::Status::end) {
      deliver_again(taken.data(), count);
      return {Status::character, replacement_character};
    }
    taken[count++] = next.byte;
    const unsigned char low = position == 1 ? shape.second_low : 0x80;
    const unsigned char high = position == 1 ? shape.second_high : 0xBF;
    if (next.byte < low || next.byte > high) {
      // For E2 82 41 the 41 is out of bounds, so 82 and 41 are queued: the next calls give U+FFFD
      // for 82, then the letter A.
      deliver_again(taken.data(), count);
      return {Status::character, replacement_character};
    }
    // E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
    code_point = (code_point << 6) | (next.byte & 0x3Fu);
  }
  return {Status::character, code_point};
}

void Utf8Source::deliver_again(const unsigned char* bytes, std::size_t count) {
  // Copying starts at slot 0, so bytes still waiting would be overwritten.
  if (again_next_ != again_end_) throw std::logic_error("bytes queued twice");
  for (std::size_t i = 0; i < count; ++i) again_[i] = bytes[i];
  again_next_ = 0;
  again_end_ = count;
}
