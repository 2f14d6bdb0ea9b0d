#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// A dot that pulses once in two seconds of real time.
class NotificationDot : public Component {
 public:
  static void Describe(Schema<NotificationDot>& schema);

 private:
  void Enabled() override { Update(); }
  void Update() override;

  /// What pulses.
  Ref<GameObject> root;
  Vec3 minScale{1.f}, maxScale{1.f};
};

}  // namespace grimvale
