#pragma once

#include <array>
#include <initializer_list>

#include "engine/core/ActiveList.h"
#include "engine/core/Ref.h"
#include "engine/render/lighting/Lighting.h"

namespace engine {

class RenderView;
class RenderWorld;

/// The steps of a camera's picture, in order. Each Draw begins in the state named here.
enum class Pass {
  Ground,      ///< opaque, without depth
  Decals,      ///< kOverlay
  Props,       ///< kSolid
  Characters,  ///< kSolid
  Sprites,     ///< kTranslucent
};
constexpr size_t kPassCount = 5;

/// Something that takes part in the cameras' passes: a component, or a service that draws many things in one batch.
class Drawable {
 public:
  Drawable() = default;
  /// A copy is not shown.
  Drawable(const Drawable&) {}
  Drawable& operator=(const Drawable&) { return *this; }
  virtual ~Drawable() { StopDrawing(); }

  /// Called for every camera, so check `view.Shows(layer)` and `view.frustum`. It must leave the simulation and the random source
  /// alone: a run is the same whether or not it is drawn.
  virtual void Draw(const RenderView& view, Pass pass) = 0;

  /// Within a pass, things draw in the order in which they started.
  void StartDrawing(RenderWorld& world, std::initializer_list<Pass> passes);
  void StopDrawing();

 private:
  Ref<RenderWorld> renderWorld;
  std::array<ListSlot, kPassCount> passSlots;
};

/// Everything that a scene's cameras can draw. A scene has one, as a service.
class RenderWorld : public Tracked {
 public:
  /// Runs every pass into the current destination.
  void Draw(const RenderView& view);

  /// The light of the place; whoever builds a level sets it.
  LightPalette palette;

 private:
  friend class Drawable;

  std::array<ActiveList<Drawable>, kPassCount> passes;
};

}  // namespace engine
