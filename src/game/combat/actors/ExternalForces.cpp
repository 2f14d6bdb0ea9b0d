/*
 * Turns the pulls on a character into agent movement: Apply drops expired pulls, adds up the rest,
 * moves the agent by the result and sends it on its way again if it was left without a path short
 * of its destination.
 */
#include "game/combat/actors/ExternalForces.h"

#include "engine/navigation/NavMeshAgent.h"

namespace grimvale {

void ExternalForces::Remove(const ExternalForce* force) {
  const auto found = std::ranges::find_if(shared, [&](const auto& entry) { return entry.get() == force; });
  if (found != shared.end()) shared.erase(found);
}

void ExternalForces::Clear() {
  shared.clear();
  own.clear();
}

void ExternalForces::Apply(NavMeshAgent& agent) {
  const float now = agent.Now(), deltaTime = agent.DeltaTime();
  const size_t expired = std::erase_if(shared, [&](const auto& force) { return force->HasExpired(now); }) +
                         std::erase_if(own, [&](const auto& force) { return force.HasExpired(now); });
  if (expired > 0) {
    agent.SetVelocity(Vec3(0.f));
    agent.ResetPath();
  }

  Vec3 sum(0.f);
  const auto pull = [&](const ExternalForce& force) {
    // Distance does not weaken a pull, since only its flat direction counts; opposite pulls of
    // power 4 and 3 leave 1.
    sum += Normalized(Flat(force.pullPoint - agent.Position())) * force.power;
  };
  for (const auto& force : shared) pull(*force);
  for (const auto& force : own) pull(force);
  // Without pulls, or when they cancel out, the agent's velocity and path stay as they are.
  if (LengthSquared(sum) < 1e-10f) return;

  const Vec3 velocity = agent.Velocity() + sum * deltaTime;
  agent.SetVelocity(velocity);
  agent.Move(velocity * deltaTime);
  if (agent.HasPath() && !agent.IsStopped()) return;
  if (agent.RemainingDistance() > agent.stoppingDistance) {
    agent.SetStopped(false);
    agent.SetDestination(agent.Destination());
  }
}

}  // namespace grimvale
