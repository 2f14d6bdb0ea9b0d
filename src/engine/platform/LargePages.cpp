#include "engine/platform/LargePages.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace engine {

#if defined(__linux__) && defined(__GLIBC__)

void BackHeapWithLargePages() {
  constexpr uintptr_t kLargePage = uintptr_t{2} << 20;
  constexpr int kReserve = 256 << 20, kLargestFromHeap = 32 << 20;
  // The heap then grows by the whole reserve at once and keeps it, and large blocks come from it too, so that nearly all the
  // game's memory lies where the pages are large. Pages are only used once written, so the reserve costs no memory.
  mallopt(M_MMAP_THRESHOLD, kLargestFromHeap);
  mallopt(M_TOP_PAD, kReserve);
  mallopt(M_TRIM_THRESHOLD, 2 * kReserve);
  const auto before = reinterpret_cast<uintptr_t>(sbrk(0));
  // Volatile, or the compiler drops the pair of calls.
  void* volatile block = malloc(kLargePage);
  free(block);
  const auto after = reinterpret_cast<uintptr_t>(sbrk(0));
  const uintptr_t begin = (before + kLargePage - 1) & ~(kLargePage - 1), end = after & ~(kLargePage - 1);
  // Without the system's support this fails, and the ordinary pages serve.
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

#else

void BackHeapWithLargePages() {}

#endif

}  // namespace engine
