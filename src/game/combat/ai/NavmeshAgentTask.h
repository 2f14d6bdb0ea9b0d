#pragma once

#include "engine/navigation/NavMeshAgent.h"
#include "game/combat/ai/CharacterTask.h"

namespace grimvale {

/// An action that walks the character to a destination. It starts without a path, and stops him when it is aborted.
class NavmeshAgentTask : public TimedCharacterAction {
 public:
  static void Describe(Schema<NavmeshAgentTask>& schema);

 protected:
  void OnStart() override;
  void OnConditionalAbort() override;
  virtual TaskStatus Navigate() = 0;

  /// True when the agent may walk in this frame. One that is off the mesh is put back instead.
  bool ResumeAgent();
  float AttackRange() const;

  /// Unless given, the character's.
  Ref<NavMeshAgent> agent;
  Vec3 destination{0.f};
  /// Whether a chase that runs out of time succeeds.
  bool successOnGiveUp = false;

 private:
  TaskStatus OnUpdate() final;

  /// A marker that is shown at the destination.
  Ref<GameObject> debugGizmo;
};

}  // namespace grimvale
