/*
 * Keeps a list of drawables for each pass, and runs the lists in pass order for one view. A
 * drawable holds a slot per pass, through which it leaves again.
 */
#include "engine/render/RenderWorld.h"

#include "engine/core/Log.h"
#include "engine/render/RenderView.h"

namespace engine {

void Drawable::StartDrawing(RenderWorld& world, std::initializer_list<Pass> passes) {
  renderWorld = &world;
  for (const Pass pass : passes) {
    const auto index = static_cast<size_t>(pass);
    world.passes[index].Add(*this, passSlots[index]);
  }
}

void Drawable::StopDrawing() {
  if (!renderWorld) return;
  for (size_t i = 0; i < kPassCount; i++) renderWorld->passes[i].Remove(passSlots[i]);
}

void RenderWorld::Draw(const RenderView& view) {
  // Indexed by Pass, so the order must match the enum's.
  constexpr std::array<DrawState, kPassCount> kStates{DrawState{}, kOverlay, kSolid, kSolid, kTranslucent};
  for (size_t i = 0; i < kPassCount; i++) {
    passes[i].ForEach([&](Drawable& drawable) {
      // Set again for each drawable, since the one before may have left another state.
      view.gpu.Set(kStates[i]);
      Guarded("Drawing", [&] { drawable.Draw(view, static_cast<Pass>(i)); });
    });
  }
}

}  // namespace engine
