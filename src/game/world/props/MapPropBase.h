#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

class MapPropLabel;

/// A thing in a level that answers when the hero walks into its trigger or out of it, and may show a label.
class MapPropBase : public Component {
 public:
  static void Describe(Schema<MapPropBase>& schema);

  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;

  /// Raised when the hero enters, after the prop's own answer.
  Event<> TriggerEvents;

 protected:
  virtual void OnPlayerEnter() = 0;
  virtual void OnPlayerExit() = 0;
  void Start() override { CreateLabel(); }
  void Destroyed() override;
  /// Makes the label, if the prop has one and it is not there yet.
  void CreateLabel();

  /// The template of its label, if any.
  Ref<MapPropLabel> mapPropLabelPrefab;
  Ref<MapPropLabel> clonedMapPropLabel;
};

/// A prop that does only what its `TriggerEvents` are bound to.
class Portal : public MapPropBase {
 public:
  static void Describe(Schema<Portal>& schema);

  bool triggered = false;

 private:
  void OnPlayerEnter() override { triggered = true; }
  void OnPlayerExit() override {}
};

}  // namespace grimvale
