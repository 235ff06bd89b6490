#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "scan/byte_source.hpp"

// Bytes from memory. Counts what was asked of it, and can fail the read of
// the byte at a given offset.
class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::string bytes, std::optional<std::size_t> error_at = std::nullopt)
      : bytes_(std::move(bytes)), error_at_(error_at) {}

  Read read_byte() override {
    ++requests_;
    if (error_at_ && taken_ == *error_at_) return {Status::error, 0};
    if (taken_ == bytes_.size()) return {Status::end, 0};
    return {Status::byte, static_cast<unsigned char>(bytes_[taken_++])};
  }

  [[nodiscard]] std::size_t taken() const { return taken_; }
  [[nodiscard]] std::size_t requests() const { return requests_; }
  [[nodiscard]] std::string unread() const { return bytes_.substr(taken_); }

 private:
  std::string bytes_;
  std::optional<std::size_t> error_at_;
  std::size_t taken_ = 0;
  std::size_t requests_ = 0;
};
