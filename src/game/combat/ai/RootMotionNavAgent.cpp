/*
 * Hands movement over from the navigation agent to the animator. Created switches off the agent's
 * own updates and turns root motion on, and from then on each root motion event makes Carry copy
 * the animator's root to the agent's object. Both references must be set beforehand.
 */
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Schema.h"
#include "game/services/Engine.h"

namespace grimvale {

/// Sits on a model, and lets its animator's root motion carry the agent's object in place of the agent.
class RootMotionNavAgent : public Component {
 public:
  static void Describe(Schema<RootMotionNavAgent>& schema) {
    schema.Field("agent", &RootMotionNavAgent::agent);
    schema.Field("animator", &RootMotionNavAgent::animator);
  }

 private:
  void Created() override {
    agent->updatePosition = agent->updateRotation = false;
    animator->applyRootMotion = true;
    Object().SetLocalPosition(Vec3(0.f));
    Object().SetLocalRotation(kNoRotation);
  }

  void Enabled() override { Listen(animator->OnRootMotion, &RootMotionNavAgent::Carry); }

  void Carry() {
    // Both values are read before the agent's object moves, so that the move cannot alter what is
    // copied.
    const Vec3 position = Flat(animator->RootPosition());
    const Quat rotation = animator->RootRotation();
    agent->Object().SetPosition(position);
    agent->Object().SetRotation(rotation);
    Object().SetLocalPosition(Flat(Object().LocalPosition()));
  }

  Ref<NavMeshAgent> agent;
  Ref<Animator> animator;
};

REGISTER_CLASS(RootMotionNavAgent);

}  // namespace grimvale
