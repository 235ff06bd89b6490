#include "scan/standard_input.hpp"

#include <unistd.h>

#include <cerrno>

ByteSource::Read StandardInput::read_byte() {
  for (;;) {
    unsigned char byte = 0;
    const ssize_t count = ::read(STDIN_FILENO, &byte, 1);
    if (count == 1) return {Status::byte, byte};
    if (count == 0) return {Status::end, 0};
    if (errno == EINTR) continue;
    // A pipe whose writer has gone is just the end of what was sent.
    if (errno == EPIPE) return {Status::end, 0};
    return {Status::error, 0};
  }
}
