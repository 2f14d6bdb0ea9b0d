#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// A member's place in an ActiveList.
struct ListSlot {
  bool IsListed() const { return index >= 0; }
  int index = -1;
};

/// Things in the order in which they were added, which may come and go, at constant cost, while the list is being walked.
/// A member keeps its own slot, and must be removed before it is freed.
template <class T>
class ActiveList {
 public:
  void Add(T& item, ListSlot& slot) {
    if (slot.IsListed()) return;
    if (IsSparse()) Compact();
    slot.index = static_cast<int>(entries.size());
    entries.push_back({&item, &slot});
  }

  void Remove(ListSlot& slot) {
    if (!slot.IsListed()) return;
    entries[static_cast<size_t>(slot.index)] = {};
    slot.index = -1;
    holes++;
  }

  /// Visits those that were there when the walk began and still are.
  template <class Visit>
  void ForEach(Visit&& visit) {
    // Holes are skipped; closing them walks and rewrites the whole list, so it waits until they are many.
    if (IsSparse()) Compact();
    struct Walk {
      int& depth;
      ~Walk() { depth--; }
    } walk{++walking};
    for (size_t i = 0, count = entries.size(); i < count; i++) {
      if (T* item = entries[i].item) visit(*item);
    }
  }

  size_t Size() const { return entries.size() - holes; }

 private:
  struct Entry {
    T* item = nullptr;
    ListSlot* slot = nullptr;
  };

  bool IsSparse() const { return holes > 64 && holes * 2 > entries.size(); }

  void Compact() {
    if (walking > 0 || holes == 0) return;
    std::erase_if(entries, [](const Entry& entry) { return !entry.item; });
    for (size_t i = 0; i < entries.size(); i++) entries[i].slot->index = static_cast<int>(i);
    holes = 0;
  }

  std::vector<Entry> entries;
  size_t holes = 0;
  int walking = 0;
};

}  // namespace engine
