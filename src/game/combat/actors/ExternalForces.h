#pragma once

#include <memory>
#include <vector>

#include "game/services/Engine.h"

namespace engine {
class NavMeshAgent;
}

namespace grimvale {

/// A pull toward a point of the world.
struct ExternalForce {
  bool HasExpired(float now) const { return duration > 0 && now > startTime + duration; }

  Vec3 pullPoint{0.f};
  /// In game seconds; 0 or less lasts until it is removed.
  float duration = 0;
  float startTime = 0;
  /// Units a second, each second.
  float power = 0;
};

/// The pulls on one character.
class ExternalForces {
 public:
  /// Its giver may go on changing it.
  void Add(std::shared_ptr<ExternalForce> force) { shared.push_back(std::move(force)); }
  /// For a pull that nobody touches again, as a hit's, which then needs no allocation.
  void Add(const ExternalForce& force) { own.push_back(force); }
  void Remove(const ExternalForce* force);
  void Clear();
  bool IsEmpty() const { return shared.empty() && own.empty(); }

  /// Accelerates the agent for one frame. The end of any pull takes all its speed away.
  void Apply(NavMeshAgent& agent);

 private:
  std::vector<std::shared_ptr<ExternalForce>> shared;
  std::vector<ExternalForce> own;
};

}  // namespace grimvale
