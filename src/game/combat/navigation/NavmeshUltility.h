#pragma once

#include "game/services/Engine.h"

namespace engine {
class NavMeshAgent;
struct NavMeshPath;
}  // namespace engine

namespace grimvale {

/// Questions about where one can stand and walk. None moves anything, and each has a fallback for when there is no mesh.
struct NavmeshUltility {
  struct WallBlock {
    bool hit = false;
    Vec3 point{0.f};
  };
  struct SweepEnd {
    Vec3 point{0.f};
    bool hit = false;
  };

  static constexpr const char* LayerMaskGround = "Navmesh";
  static constexpr const char* LayerMaskWall = "Wall";
  /// Floor outside the playable area.
  static constexpr const char* LayerMaskDeadspace = "Deadspace";

  /// Whether there is something below the point with the agent's mesh near it.
  static bool IsValidNavmeshPoint(Vec3 point, const NavMeshAgent& agent);
  /// One of eight standing points on a circle, at random.
  static Vec3 GetValidNavmeshPointAroundDonut(Vec3 center, float radius, const NavMeshAgent* agent);
  /// A random point of a ring. Without an agent it need not be on the mesh.
  static Vec3 GenerateRandomPointAroundDonut(Vec3 center, float innerRadius, float outerRadius, const NavMeshAgent* agent);
  static Vec3 GetClosestNavMeshPoint(Vec3 targetPosition, const NavMeshAgent* agent);
  /// A point near `point` in the agent's own areas.
  static Vec3 GetAgentQueryPoint(Vec3 point, const NavMeshAgent& agent);
  /// Where a push of that length would leave the agent.
  static Vec3 KnockBack(Vec3 direction, float distance, const NavMeshAgent& agent);
  /// The ground under a point, or the point itself over a hole.
  static Vec3 TopRayCastPoint(Vec3 origin);

  /// Infinite when the agent cannot get all the way there.
  static float GetNavmeshPathLength(NavMeshAgent& agent, Vec3 destination);
  static float GetPathLength(const NavMeshPath* path);

  /// Where a sweep at chest height, begun half a unit behind the character, meets a wall.
  static WallBlock IsBlockedByWall(const GameObject& character, Vec3 direction, float distance);
  /// The ground just beyond the first wall face from the cliff's bottom toward the character.
  static SweepEnd FindCliffEdge(Vec3 characterPoint, Vec3 cliffBottom);
  /// The point just short of a wall ahead of the agent.
  static SweepEnd IsWallHit(float distance, const NavMeshAgent& agent);
};

}  // namespace grimvale
