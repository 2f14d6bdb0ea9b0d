#pragma once

#include "engine/core/ActiveList.h"
#include "engine/render/effects/EffectBatch.h"
#include "engine/scene/Component.h"

namespace engine {

class Frustum;

/// Something made of flat pictures in the world. A scene's effects are drawn together, in the order in which they were enabled.
class Effect : public Component {
 public:
  /// Adds what lies on the ground, or else the rest. It may skip what `frustum` does not touch.
  virtual void Draw(EffectBatch& batch, const Frustum& frustum, bool ground) const = 0;

 protected:
  void Enabled() override;
  void Disabled() override;

 private:
  ListSlot drawSlot;
};

}  // namespace engine
