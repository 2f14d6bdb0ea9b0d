#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

class InteractiveButton;

/// A prop that offers a button while the hero stands in its trigger, until it has been used.
class InteractiveProp : public Component {
 public:
  static void Describe(Schema<InteractiveProp>& schema);

  void TriggerEntered(Collider& other) override { ShowButtonFor(other, true); }
  void TriggerExited(Collider& other) override { ShowButtonFor(other, false); }

 protected:
  void Start() override;
  void Destroyed() override;
  virtual void DoInteraction() { triggered = true; }

  Ref<InteractiveButton> clonedInteractiveButton;
  bool triggered = false;

 private:
  void ShowButtonFor(const Collider& visitor, bool shown);

  /// Optional.
  Ref<InteractiveButton> interactiveButtonPrefab;
};

}  // namespace grimvale
