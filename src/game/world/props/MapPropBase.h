#pragma once

#include <optional>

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
  /// Whether a view that the hero opens by walking onto the prop may open now. Once it has, it may not again until he has been
  /// further than that from the prop's centre: a hero who shuffles on the rim of its trigger, or is rebuilt where he stands,
  /// has not left it.
  bool MayOpenView(float leaveDistance);
  /// The flat distance from the prop's centre at which the hero is clear of all of its triggers.
  float ClearDistance() const;

  /// The template of its label, if any.
  Ref<MapPropLabel> mapPropLabelPrefab;
  Ref<MapPropLabel> clonedMapPropLabel;

 private:
  void LateUpdate() override;

  /// While set, the hero has not walked this far away since the prop last opened a view.
  std::optional<float> viewHeldUntil;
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
