/*
 * Moves walkers through one time step so that they steer round one another and overlaps are pushed
 * apart. Step first takes a snapshot of the walkers in members and files it in a grid, and then
 * moves them one by one. SteerClear looks ahead for a free velocity, Jostle corrects it against
 * those who touch, and both find others through Neighbours. They read the snapshot, so a walker
 * that has already moved doesn't change what the next one sees.
 */
#include "engine/navigation/Crowd.h"

#include <recastnavigation/DetourObstacleAvoidance.h>
#include <recastnavigation/DetourProximityGrid.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/navigation/Walker.h"

namespace engine {
namespace {

using glm::value_ptr;

constexpr float kGridCell = 1.5f;
/// The grid counts its entries in 16 bits.
constexpr int kMaxGridEntries = 0xFFFF;
constexpr int kMaxCandidates = 48, kMaxNeighbours = 6;
/// Walkers this far apart touch; those of high quality look this far ahead.
constexpr float kTouchGap = 0.05f, kLookAhead = 3.f;
/// The share of an overlap that is undone in a second, at the rate of its first instant.
constexpr float kPushRate = 30.f;
/// The share of the speed lost to someone in the way that goes into stepping round them.
constexpr float kSidestep = 0.5f;

constexpr dtObstacleAvoidanceParams kSampling{.velBias = 0.5f,
                                              .weightDesVel = 2.f,
                                              .weightCurVel = 0.75f,
                                              .weightSide = 0.75f,
                                              .weightToi = 2.5f,
                                              .horizTime = 2.5f,
                                              .adaptiveDivs = 7,
                                              .adaptiveRings = 2,
                                              .adaptiveDepth = 3};

}  // namespace

Crowd::Crowd() : avoidance(std::make_unique<dtObstacleAvoidanceQuery>()) { avoidance->init(kMaxNeighbours, 1); }
Crowd::~Crowd() = default;

void Crowd::Step(std::span<Walker* const> walkers, float deltaTime) {
  if (walkers.empty() || deltaTime <= 0.f) return;
  members.clear();
  for (Walker* walker : walkers) {
    const AgentSettings& settings = walker->settings;
    members.push_back(
        {walker->Position(), walker->velocity, walker->Steer(deltaTime), settings.radius, settings.avoidancePriority});
  }
  FillGrid();

  for (size_t i = 0; i < walkers.size(); i++) {
    Walker& walker = *walkers[i];
    const ObstacleAvoidance quality = walker.settings.obstacleAvoidance;
    Vec3 wanted = members[i].wanted, push(0.f);
    if (quality == ObstacleAvoidance::High && walker.walking) wanted = SteerClear(i, Length(wanted));
    if (quality != ObstacleAvoidance::None) push = Jostle(i, walker.route.End(), wanted);
    // At 60 steps a second half of the push is applied, and from a thirtieth of a second on the
    // whole of it, never more.
    walker.Step(wanted, push * std::min(kPushRate * deltaTime, 1.f), deltaTime);
  }
}

void Crowd::FillGrid() {
  int entries = 0;
  for (const Member& member : members) {
    // The most cells that a walker can span: a radius of 0.5 gives 1 + 1 = 2 across, so 4 entries.
    const int across = CeilToInt(2.f * member.radius / kGridCell) + 1;
    entries = std::min(entries + across * across, kMaxGridEntries);
  }
  if (entries > gridCapacity) {
    gridCapacity = std::min(entries * 2, kMaxGridEntries);
    grid = std::make_unique<dtProximityGrid>();
    grid->init(gridCapacity, kGridCell);
  }
  grid->clear();
  for (size_t i = 0; i < members.size(); i++) {
    const Vec3 low = members[i].position - members[i].radius, high = members[i].position + members[i].radius;
    grid->addItem(static_cast<unsigned short>(i), low.x, low.z, high.x, high.z);
  }
}

// The span looks into a shared buffer, so it holds only until the next call.
std::span<const unsigned short> Crowd::Neighbours(size_t index, float gap) {
  const Member& self = members[index];
  const Vec3 low = self.position - (self.radius + gap), high = self.position + (self.radius + gap);
  neighbours.resize(kMaxCandidates);
  neighbours.resize(static_cast<size_t>(grid->queryItems(low.x, low.z, high.x, high.z, neighbours.data(), kMaxCandidates)));

  const auto distanceSquared = [&](unsigned short other) { return LengthSquared(members[other].position - self.position); };
  std::erase_if(neighbours, [&](unsigned short other) {
    const float reach = self.radius + members[other].radius + gap;
    // Those with a greater priority number are ignored: 50 gives way to 10, but 10 doesn't give
    // way to 50.
    return other == index || members[other].priority > self.priority || distanceSquared(other) > reach * reach;
  });
  if (neighbours.size() > kMaxNeighbours) {
    std::ranges::nth_element(neighbours, neighbours.begin() + kMaxNeighbours, {}, distanceSquared);
    neighbours.resize(kMaxNeighbours);
  }
  return neighbours;
}

Vec3 Crowd::SteerClear(size_t index, float speed) {
  const Member& self = members[index];
  avoidance->reset();
  for (const unsigned short neighbour : Neighbours(index, kLookAhead)) {
    const Member& other = members[neighbour];
    avoidance->addCircle(value_ptr(other.position), other.radius, value_ptr(other.velocity), value_ptr(other.wanted));
  }
  Vec3 chosen = self.wanted;
  if (avoidance->getObstacleCircleCount() == 0) return chosen;
  avoidance->sampleVelocityAdaptive(value_ptr(self.position), self.radius, speed, value_ptr(self.velocity),
                                    value_ptr(self.wanted), value_ptr(chosen), &kSampling);
  return chosen;
}

// Takes the part of wanted that leads into a neighbour out of it, in place, and returns the shift
// that would undo the overlaps.
Vec3 Crowd::Jostle(size_t index, Vec3 goal, Vec3& wanted) {
  const Member& self = members[index];
  Vec3 push(0.f);
  for (const unsigned short neighbour : Neighbours(index, kTouchGap)) {
    const Member& other = members[neighbour];
    const Vec3 offset = Flat(other.position - self.position);
    const float distance = Length(offset), reach = self.radius + other.radius;
    // Two on the same spot part along a line that both work out alike.
    const Vec3 toward = distance > 1e-4f
                            ? offset / distance
                            : Yaw(137.5f * static_cast<float>(index + neighbour)) * (index < neighbour ? kRight : -kRight);
    // Equals share an overlap of 0.2 as 0.1 each; against a smaller number the walker takes the
    // full 0.2, since the other ignores it.
    push -= toward * (std::max(reach - distance, 0.f) * (other.priority == self.priority ? 0.5f : 1.f));

    // Wanting 3 towards someone who leaves at 1 gives 2 to lose; one who comes nearer counts as
    // standing.
    const float closing = glm::dot(wanted, toward) - std::max(glm::dot(other.velocity, toward), 0.f);
    if (closing <= 0.f) continue;
    wanted -= toward * closing;
    // Stepping round someone who stands on the goal leads nowhere, so the walker just slows down
    // instead of circling.
    const bool standsOnGoal = Length(Flat(goal - other.position)) < reach;
    const Vec3 side = glm::cross(kUp, toward);
    // Two who meet head-on both step to the same hand and so pass; a walker already drifting to
    // the other side keeps to it.
    if (!standsOnGoal) wanted += side * (closing * (glm::dot(wanted, side) < -1e-3f ? -kSidestep : kSidestep));
  }
  // Sidesteps may not make a walker faster than it set out to be.
  const float limit = Length(self.wanted);
  if (Length(wanted) > limit) wanted = Normalized(wanted) * limit;
  return push;
}

}  // namespace engine
