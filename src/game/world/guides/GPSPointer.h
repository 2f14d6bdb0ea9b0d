#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

class ScreenSpaceUIElement;

/// An arrow round the hero that points at a target, and near it becomes a marker over it.
class GPSPointer : public Component {
 public:
  static void Describe(Schema<GPSPointer>& schema);

  static inline Ref<GPSPointer> Instance;

  /// An empty one hides the pointer.
  void SetTarget(Ref<GameObject> newTarget);

 private:
  void Created() override { Instance = this; }
  void Update() override;

  /// The marker's template, and the arrow.
  Ref<ScreenSpaceUIElement> screenSpacePointer;
  Ref<GameObject> gpsRoot;
  Ref<ScreenSpaceUIElement> clonedScreenSpacePoint;
  Ref<GameObject> target;
};

}  // namespace grimvale
