// Preloaded into a run of the program: malloc, calloc and realloc succeed
// for the first FAIL_ALLOCATIONS_FROM - 1 calls of the process and fail
// from then on, as when memory has run out for good.

#include <cerrno>
#include <cstddef>
#include <cstdlib>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
}

namespace {

long calls = 0;

// Read when first needed: the first allocations come before any
// initialisation of this library's could run.
long fail_from() {
  static const long from = [] {
    const char* text = std::getenv("FAIL_ALLOCATIONS_FROM");
    return text == nullptr ? 0 : std::strtol(text, nullptr, 10);
  }();
  return from;
}

bool fails() {
  ++calls;
  if (fail_from() <= 0 || calls < fail_from()) return false;
  errno = ENOMEM;
  return true;
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) { return fails() ? nullptr : __libc_malloc(size); }

void* calloc(std::size_t count, std::size_t size) {
  return fails() ? nullptr : __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) {
  return fails() ? nullptr : __libc_realloc(block, size);
}

}  // extern "C"
