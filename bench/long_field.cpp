// Scans one field of a billion characters (the most the scanner takes) and
// reports the outcome, the time taken and the peak resident memory, which
// must stay small: the scanner holds no whole field.
//
//   long_field integer|real

#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "scan/scanner.hpp"

namespace {

// A prefix, then one byte over and over.
class RepeatingSource final : public ByteSource {
 public:
  RepeatingSource(std::string prefix, char repeated)
      : prefix_(std::move(prefix)), repeated_(repeated) {}
  Read read_byte() override {
    if (at_ < prefix_.size()) return {Status::byte, static_cast<unsigned char>(prefix_[at_++])};
    return {Status::byte, static_cast<unsigned char>(repeated_)};
  }

 private:
  std::string prefix_;
  std::size_t at_ = 0;
  char repeated_;
};

long peak_kib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view kind = argc > 1 ? argv[1] : "real";
  // An integer of a billion nines, or a real of a point and a billion threes.
  RepeatingSource source(kind == "integer" ? "" : "1 1 .", kind == "integer" ? '9' : '3');

  std::int64_t clock = 0;
  std::int64_t x = 0;
  double duty_cycle = 0.0;
  std::int64_t ontime_limit = 0;
  const long before_kib = peak_kib();
  const auto start = std::chrono::steady_clock::now();
  const ScanResult result =
      scan_settings(source, "%d %d %f %d", {&clock, &x, &duty_cycle, &ontime_limit});
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

  std::printf("%s field: stored %d, failure: %s, duty_cycle %.17g\n", std::string(kind).c_str(),
              result.stored, std::string(scan_failure_name(result.failure)).c_str(), duty_cycle);
  std::printf("time %.2f s, %.2f ns per character\n", elapsed.count(),
              elapsed.count() * 1e9 / static_cast<double>(std::int64_t{1} << 30));
  std::printf("peak resident memory %ld KiB (%ld KiB before the scan)\n", peak_kib(), before_kib);
  return 0;
}
