#include "engine/ui/layout/LayoutQueue.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace engine {

LayoutQueue::LayoutQueue(Scene& scene) { scene.On(Phase::Layout).Subscribe(this, &LayoutQueue::Flush); }

void LayoutQueue::Add(RectTransform& rect) {
  if (!std::exchange(rect.queued, true)) waiting.emplace_back(&rect);
}

void LayoutQueue::Drain() {
  flushing = true;
  // Laying one out may add its children, never its parent, so this ends.
  for (size_t i = 0; i < waiting.size(); i++) {
    RectTransform* rect = waiting[i];
    if (!rect) continue;
    if (rect->IsActiveAndEnabled()) Guarded("layout", [&] { rect->UpdateLayout(); });
    rect->queued = false;
  }
  waiting.clear();
  flushing = false;
}

}  // namespace engine
