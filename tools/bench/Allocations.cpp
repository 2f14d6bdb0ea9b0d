#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t allocations = 0;

}  // namespace

// The array and non-throwing forms go through these.
void* operator new(size_t size) {
  allocations++;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

int64_t grimvale::CountAllocations(const std::function<void()>& work) {
  const int64_t before = allocations;
  work();
  return allocations - before;
}
