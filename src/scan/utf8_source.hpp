#pragma once

#include <array>
#include <cstddef>

#include "scan/byte_source.hpp"

inline constexpr char32_t replacement_character = 0xFFFD;

// Unicode characters decoded from the UTF-8 bytes of a byte source. An
// invalid sequence yields U+FFFD for its first byte; the bytes read after
// that one are delivered again as the start of what follows, so a byte that
// broke a sequence is never lost (and never read twice from the source).
class Utf8Source {
 public:
  enum class Status { character, end, error };
  struct Read {
    Status status;
    char32_t code_point;
  };

  explicit Utf8Source(ByteSource& bytes) : bytes_(bytes) {}

  Read read_character() {
    const ByteSource::Read lead = next_byte();
    // Most input is ASCII, and a field may run to a billion characters.
    if (lead.status == ByteSource::Status::byte && lead.byte < 0x80) {
      return {Status::character, lead.byte};
    }
    return decode_from(lead);
  }

 private:
  ByteSource::Read next_byte() {
    if (again_next_ < again_end_) return {ByteSource::Status::byte, again_[again_next_++]};
    if (ended_) return {ByteSource::Status::end, 0};
    const ByteSource::Read read = bytes_.read_byte();
    if (read.status == ByteSource::Status::end) ended_ = true;
    return read;
  }
  Read decode_from(ByteSource::Read lead);
  void deliver_again(const unsigned char* bytes, std::size_t count);

  ByteSource& bytes_;
  // Only the bytes after a lead byte come back, at most three; a lead byte
  // taken from here is always the last one, so the queue is empty again
  // whenever a sequence breaks.
  std::array<unsigned char, 3> again_{};
  std::size_t again_next_ = 0;
  std::size_t again_end_ = 0;
  bool ended_ = false;  // a source at its end is not asked again
};
