#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_ADDRESS_SANITIZER 1
#endif
#endif

namespace engine {

#ifdef ENGINE_ADDRESS_SANITIZER
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

/// Blocks of one size, cut from large chunks, so that things made one after another lie side by side in memory: walking the
/// objects of one pooled copy then stays within a few neighbouring cache lines. A freed block is the next one handed out.
/// Each thread has its own, so none needs a lock; a block may be freed on any thread.
template <size_t Size, size_t Align>
class Slab {
 public:
  static void* Take() {
    // The address sanitizer can only tell a freed object from a live one when each has a block of its own.
    if constexpr (kSanitized) return ::operator new(Size, std::align_val_t(Align));
    Slab& slab = Own();
    if (!slab.free) slab.Grow();
    Link* block = slab.free;
    slab.free = block->next;
    return block;
  }

  static void Give(void* block) {
    if constexpr (kSanitized) return ::operator delete(block, std::align_val_t(Align));
    Slab& slab = Own();
    slab.free = new (block) Link{slab.free};
  }

 private:
  struct Link {
    Link* next;
  };
  static constexpr size_t kBlock = (std::max(Size, sizeof(Link)) + Align - 1) / Align * Align, kBlocksAChunk = 256;

  static Slab& Own() {
    // Never freed: blocks that another thread still holds may come back after this thread has ended.
    thread_local Slab* slab = new Slab;
    return *slab;
  }

  void Grow() {
    std::byte* chunk = chunks.emplace_back(new (std::align_val_t(Align)) std::byte[kBlock * kBlocksAChunk]);
    for (size_t i = kBlocksAChunk; i-- > 0;) free = new (chunk + i * kBlock) Link{free};
  }

  Link* free = nullptr;
  std::vector<std::byte*> chunks;
};

/// An allocator for `std::allocate_shared` and the containers that takes single objects from a Slab.
template <class T>
struct SlabAllocator {
  using value_type = T;

  SlabAllocator() = default;
  template <class U>
  SlabAllocator(const SlabAllocator<U>&) {}

  T* allocate(size_t count) {
    if (count != 1) return std::allocator<T>().allocate(count);
    return static_cast<T*>(Slab<sizeof(T), alignof(T)>::Take());
  }
  void deallocate(T* block, size_t count) {
    if (count != 1) return std::allocator<T>().deallocate(block, count);
    Slab<sizeof(T), alignof(T)>::Give(block);
  }

  template <class U>
  bool operator==(const SlabAllocator<U>&) const {
    return true;
  }
};

}  // namespace engine
