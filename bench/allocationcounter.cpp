// Replaces malloc and its relatives for the whole benchmark binary, so that every heap
// allocation, from our code, the C++ library or the layer, is counted.
// glibc exports its own allocator under the __libc_ names; a definition of malloc in the
// executable takes the place of the library's for every shared object, and the C++
// library's operator new calls malloc, so operator new is counted through it as well.
#include "bench/allocationcounter.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {
std::atomic<std::size_t> allocations{0};

void countallocation() {
  allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

std::size_t heapallocations() {
  return allocations.load(std::memory_order_relaxed);
}

extern "C" void* malloc(std::size_t size) noexcept {
  countallocation();
  return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size) noexcept {
  countallocation();
  return __libc_calloc(count, size);
}

extern "C" void* realloc(void* block, std::size_t size) noexcept {
  countallocation();
  return __libc_realloc(block, size);
}

extern "C" void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  countallocation();
  return __libc_memalign(alignment, size);
}

extern "C" int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept {
  countallocation();
  *block = __libc_memalign(alignment, size);
  return *block ? 0 : ENOMEM;
}

// operator new, replaced too, so a call the compiler resolves inside this binary cannot
// slip past the count; each one goes through the malloc above.
void* operator new(std::size_t size) {
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return std::malloc(size ? size : 1);
}
void operator delete(void* block) noexcept {
  std::free(block);
}
void operator delete[](void* block) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  std::free(block);
}
