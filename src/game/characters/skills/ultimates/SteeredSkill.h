#pragma once

#include "game/characters/skills/ultimates/MeleeUltimate.h"
#include "game/interface/input/IControllable.h"

namespace grimvale {

/// An ultimate that drives the hero forward for a while, and takes the gestures so that a drag turns him.
/// Gestures are handed over by object, so it needs one of its own.
class SteeredSkill : public MeleeUltimate, public IControllable {
 public:
  static void Describe(Schema<SteeredSkill>& schema);

  bool CanCastSKill() const override { return !isActive && MeleeUltimate::CanCastSKill(); }
  void StartSkill() final;
  void EndSkill() final;
  void Dragging(Vec3 direction) override;

  bool isActive = false;

 protected:
  /// In seconds.
  virtual float Duration() const = 0;
  /// How quickly a drag turns him; 1 is at once.
  virtual float TurnSpeed() const { return 1; }
  virtual void Begin() = 0;
  /// Each frame, after he has moved.
  virtual void Step() = 0;
  /// The character may be gone by now.
  virtual void Finish() = 0;

 private:
  void Update() final;
  bool PicksTargets() const final { return !isActive; }

  /// The share of his walking speed at which he moves.
  float movementPenalty = 0.7f;

  float skillStartTime = 0;
  int agentOriginalPriortiy = 0;
};

}  // namespace grimvale
