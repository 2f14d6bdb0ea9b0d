#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class ParticleSystem;

/// Draws the particle effect of its object on the canvas, in logical units round the pivot, and runs it on real time.
class ParticleGraphic : public Graphic {
 public:
  void Draw(DrawList& list, const Rect& area) override;
  void Validate(const Json& fields, Reader& reader) override;

 private:
  void Created() override;

  Ref<ParticleSystem> effect;
};

}  // namespace engine
