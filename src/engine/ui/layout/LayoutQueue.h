#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class RectTransform;
class Scene;

/// The rectangles whose layout or fit is out of date. However many changes come, each is laid out when it is next needed.
class LayoutQueue : public Tracked {
 public:
  explicit LayoutQueue(Scene& scene);

  void Add(RectTransform& rect);
  void Flush() {
    if (!waiting.empty() && !flushing) Drain();
  }

 private:
  void Drain();

  std::vector<Ref<RectTransform>> waiting;
  bool flushing = false;
};

}  // namespace engine
