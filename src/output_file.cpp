#include "output_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "stop.hpp"

namespace {

// When a standard stream was closed at start, the create would otherwise
// take its descriptor and console text would land in the table.
int above_standard_streams(int fd) {
  if (fd > STDERR_FILENO) return fd;
  const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  // Linux says EINVAL when the descriptor limit leaves no room above the
  // standard streams: there are too many open files.
  const int error = moved < 0 && errno == EINVAL ? EMFILE : errno;
  ::close(fd);
  errno = error;
  return moved;
}

}  // namespace

OutputFile::OutputFile(std::string name) : name_(std::move(name)), fd_(-1) {
  const int fd = ::open(name_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) stop_on("open", errno);
  fd_ = above_standard_streams(fd);
  if (fd_ < 0) stop_on("open", errno);
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
}

void OutputFile::write(std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd_, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) stop_on("write", errno);
    // No progress and no error: the rest cannot be written.
    if (written == 0) stop_on("write", EIO);
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

void OutputFile::close() {
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) stop_on("close", errno);
}

void OutputFile::stop_on(std::string_view operation, int error) const {
  stop_with_system_error(std::string(operation) + " " + name_, error);
}
