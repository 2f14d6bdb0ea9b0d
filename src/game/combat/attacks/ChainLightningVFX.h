#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// One arc of a chain of lightning.
class ChainLightningVFX : public Component {
 public:
  static void Describe(Schema<ChainLightningVFX>& schema);

  void SetPosition(Vec3 startPos, Vec3 endPos) const;

 private:
  /// The objects that the arc is drawn between.
  Ref<GameObject> startPoint, endPoint;
};

}  // namespace grimvale
