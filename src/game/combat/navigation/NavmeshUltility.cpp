/*
 * Answers questions about positions by combining physics casts with navmesh samples. A ray finds
 * the floor, a sample then moves the result to where an agent can stand, and sphere casts against
 * the wall layer find obstacles. The point queries fall back in steps, from a strict search to a
 * looser one and finally to a position they already know, so their callers get a point even where
 * no mesh is near.
 */
#include "game/combat/navigation/NavmeshUltility.h"

#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "game/services/Stage.h"

namespace grimvale {
namespace {

constexpr float kSampleReach = 10.f, kWideSampleReach = 30.f;
constexpr float kChestHeight = 1.5f;
constexpr int kCircleDirections = 8, kRingAttempts = 10;

Physics& GetPhysics() { return Stage::GetScene().Get<Physics>(); }

std::optional<NavPoint> Sample(Vec3 point, float reach, NavFilter filter) {
  return Stage::GetScene().Get<Navigation>().SamplePosition(point, reach, filter);
}

/// The mesh near whatever lies below a point.
std::optional<NavPoint> SampleBelow(Vec3 point, float depth, NavFilter filter) {
  // The ray names no layer, so the sample starts from the first thing it meets, whatever that is.
  // Without a hit nothing is sampled, even if there is mesh near the point itself.
  const auto hit = GetPhysics().Raycast(point, -kUp, depth);
  return hit ? Sample(hit->point, kSampleReach, filter) : std::nullopt;
}

std::optional<RaycastHit> SweepWalls(Vec3 origin, float radius, Vec3 direction, float distance) {
  static const Layer walls = Layer::Named(NavmeshUltility::LayerMaskWall);
  return GetPhysics().SphereCast(origin, radius, direction, distance, walls);
}

Vec3 OnCircle(Vec3 center, float radians, float radius) {
  // Angle 0 lies on the x axis and a quarter turn on the z axis; the height stays that of the
  // center.
  return center + Vec3(std::cos(radians), 0.f, std::sin(radians)) * radius;
}

float RandomAngle() { return Rng().Range(0.f, 2.f * kPi); }

Vec3 RandomInRing(Vec3 center, float innerRadius, float outerRadius) {
  const float angle = RandomAngle();
  // The radius is drawn evenly, not by area, so points are denser toward the inner edge. The angle
  // is drawn in its own statement to keep the order of the two random draws fixed.
  return OnCircle(center, angle, Rng().Range(innerRadius, outerRadius));
}

std::string Shown(Vec3 point) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z); }

}  // namespace

bool NavmeshUltility::IsValidNavmeshPoint(Vec3 point, const NavMeshAgent& agent) {
  return SampleBelow(point, kInfinity, agent.Filter()).has_value();
}

Vec3 NavmeshUltility::GetValidNavmeshPointAroundDonut(Vec3 center, float radius, const NavMeshAgent* agent) {
  std::array<Vec3, kCircleDirections> valid;
  size_t count = 0;
  for (int i = 0; i < kCircleDirections; i++) {
    // Each step is an eighth of a turn, so i = 2 gives 90 degrees. The ray starts 10 above the
    // center's height and is 50 long, so it finds floors down to 40 below the center.
    const Vec3 above = OnCircle(center, static_cast<float>(i) * 0.125f * 2.f * kPi, radius) + kUp * 10.f;
    // Found points are packed to the front of the array, so that the random index below count
    // picks among valid ones only.
    if (const auto found = SampleBelow(above, 50.f, agent ? agent->Filter() : NavFilter())) valid[count++] = found->position;
  }
  if (count > 0) return valid[Rng().Index(count)];
  LogWarning("No valid NavMesh point found around donut at radius {} from {}. Falling back.", radius, Shown(center));
  return agent ? GetClosestNavMeshPoint(center, agent) : center;
}

Vec3 NavmeshUltility::GenerateRandomPointAroundDonut(Vec3 center, float innerRadius, float outerRadius,
                                                     const NavMeshAgent* agent) {
  if (!agent) return RandomInRing(center, innerRadius, outerRadius);
  for (int attempt = 0; attempt < kRingAttempts; attempt++) {
    const auto found = Sample(RandomInRing(center, innerRadius, outerRadius), outerRadius, agent->Filter());
    if (!found) continue;
    // Sampling may move a point out of the ring, so the distance is checked again on the result.
    // It is measured flat, so a difference in height does not disqualify a point.
    const float distance = Length(Flat(found->position - center));
    if (distance >= innerRadius && distance <= outerRadius) return found->position;
  }
  LogWarning("Could not find valid NavMesh point in donut after {} attempts. Returning point at inner radius.", kRingAttempts);
  // The last try takes any mesh within outerRadius of a point on the inner circle and no longer
  // checks the ring, so the result may lie outside it.
  const Vec3 onRing = OnCircle(center, RandomAngle(), innerRadius);
  const auto found = Sample(onRing, outerRadius, agent->Filter());
  return found ? found->position : onRing;
}

Vec3 NavmeshUltility::GetClosestNavMeshPoint(Vec3 targetPosition, const NavMeshAgent* agent) {
  if (!agent) {
    LogError("NavMeshAgent is null. Cannot find closest NavMesh point.");
    return targetPosition;
  }
  // Looks straight down first, from 10 above the target to 10 below it, which prefers the floor
  // under the target to mesh that is merely close. Only then is the surrounding mesh searched.
  if (const auto below = SampleBelow(targetPosition + kUp * 10.f, 20.f, agent->Filter())) return below->position;
  if (const auto near = Sample(targetPosition, kSampleReach, agent->Filter())) return near->position;
  LogWarning("No valid NavMesh point found near {} for agent type {}. Returning targetPosition as fallback.",
             Shown(targetPosition), agent->agentType);
  return targetPosition;
}

Vec3 NavmeshUltility::GetAgentQueryPoint(Vec3 point, const NavMeshAgent& agent) {
  // This filter names the agent's type but not its areas. The point found is taken only if its
  // area mask equals the agent's; otherwise the search is repeated with the agent's full filter
  // and a reach of 30 instead of 10.
  const auto nearest = Sample(point, kSampleReach, {.agentType = agent.agentType});
  if (!nearest) return TopRayCastPoint(agent.Position());
  if (nearest->areaMask == agent.areaMask) return nearest->position;
  const auto allowed = Sample(point, kWideSampleReach, agent.Filter());
  return allowed ? allowed->position : agent.Position();
}

Vec3 NavmeshUltility::KnockBack(Vec3 direction, float distance, const NavMeshAgent& agent) {
  return GetClosestNavMeshPoint(agent.Position() + Normalized(direction) * distance, &agent);
}

Vec3 NavmeshUltility::TopRayCastPoint(Vec3 origin) {
  static const Layer ground = Layer::Named(LayerMaskGround), deadspace = Layer::Named(LayerMaskDeadspace);
  // Starting 100 above lets the ray find ground that is higher than the origin. Deadspace is tried
  // only when no ground is hit, so ground wins even where deadspace lies above it.
  const Vec3 above = origin + kUp * 100.f;
  if (const auto hit = GetPhysics().Raycast(above, -kUp, kInfinity, ground)) return hit->point;
  const auto hit = GetPhysics().Raycast(above, -kUp, kInfinity, deadspace);
  if (!hit) return origin;
  LogInfo("HIT DEAD SPACE");
  return hit->point;
}

float NavmeshUltility::GetNavmeshPathLength(NavMeshAgent& agent, Vec3 destination) {
  // Kept, because pets ask this of every enemy in every frame.
  static NavMeshPath path;
  agent.CalculatePath(destination, path);
  return path.status == NavPathStatus::Complete ? path.Length() : kInfinity;
}

float NavmeshUltility::GetPathLength(const NavMeshPath* path) { return path ? path->Length() : 0.f; }

NavmeshUltility::WallBlock NavmeshUltility::IsBlockedByWall(const GameObject& character, Vec3 direction, float distance) {
  // Starting half a unit back lets the sweep meet a wall that the character already touches, since
  // a sphere cast does not report colliders it overlaps at its start.
  const Vec3 origin = character.Position() - Normalized(direction) * 0.5f + kUp * kChestHeight;
  const auto hit = SweepWalls(origin, 0.2f, direction, distance);
  return hit ? WallBlock{true, hit->point} : WallBlock{};
}

NavmeshUltility::SweepEnd NavmeshUltility::FindCliffEdge(Vec3 characterPoint, Vec3 cliffBottom) {
  const Vec3 toCharacter = Flat(characterPoint - cliffBottom);
  const auto hit = SweepWalls(cliffBottom + kUp, 0.5f, toCharacter, 8.f);
  if (!hit) return {};
  LogInfo("HIT");
  // Goes 1.5 further than the wall face, to get past the edge, and then drops onto the ground
  // there from above.
  return {TopRayCastPoint(hit->point + Normalized(toCharacter) * 1.5f), true};
}

NavmeshUltility::SweepEnd NavmeshUltility::IsWallHit(float distance, const NavMeshAgent& agent) {
  const Vec3 position = agent.Position(), forward = agent.Object().Forward();
  const auto hit = SweepWalls(position + kUp * kChestHeight, 0.1f, forward, distance);
  if (!hit) return {position, false};
  LogInfo("WALL CAST HIT{}", hit->collider->Object().name);
  // A hit at distance 3 gives a point 2.95 ahead. It is measured from the agent's position and not
  // from the raised origin of the sweep.
  return {position + forward * (hit->distance - 0.05f), true};
}

}  // namespace grimvale
