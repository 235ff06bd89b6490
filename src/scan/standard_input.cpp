#include "scan/standard_input.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace {

// False, with errno set, when not even the wait works.
bool wait_until_readable() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  for (;;) {
    if (::poll(&input, 1, -1) >= 0) return true;
    if (errno != EINTR) return false;
  }
}

}  // namespace

ByteSource::Read StandardInput::read_byte() {
  for (;;) {
    unsigned char byte = 0;
    const ssize_t count = ::read(STDIN_FILENO, &byte, 1);
    if (count == 1) return {Status::byte, byte};
    if (count == 0) return {Status::end, 0};
    if (errno == EINTR) continue;
    if ((errno == EAGAIN || errno == EWOULDBLOCK) && wait_until_readable()) continue;
    // A pipe whose writer has gone is just the end of what was sent.
    if (errno == EPIPE) return {Status::end, 0};
    read_error_ = errno;
    return {Status::error, 0};
  }
}
