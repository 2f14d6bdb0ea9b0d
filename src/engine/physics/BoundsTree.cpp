#include "engine/physics/BoundsTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace engine {
namespace {

/// A leaf that has moved is kept this much too large, so that most steps leave the tree alone.
constexpr float kSlack = 0.3f;
/// A leaf that has left its room gets more of it ahead, in the way it went, up to this far: a shot then stays in its leaf for
/// several steps rather than one.
constexpr float kLongestLead = 2.f;
constexpr float kLongestCast = 1e6f;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
btDbvtVolume ToBullet(const WorldBounds& bounds) { return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)); }
Body* OwnerOf(const btDbvtNode* leaf) { return static_cast<Body*>(leaf->data); }

struct LeafCollector : btDbvt::ICollide {
  explicit LeafCollector(std::vector<Body*>& found) : found(found) {}
  using ICollide::Process;
  void Process(const btDbvtNode* leaf) override { found.push_back(OwnerOf(leaf)); }

  std::vector<Body*>& found;
};

struct PairCollector : btDbvt::ICollide {
  explicit PairCollector(std::vector<BoundsTree::Pair>& found) : found(found) {}
  using ICollide::Process;
  void Process(const btDbvtNode* a, const btDbvtNode* b) override { found.emplace_back(OwnerOf(a), OwnerOf(b)); }

  std::vector<BoundsTree::Pair>& found;
};

}  // namespace

struct BoundsTree::Nodes {
  btDbvt tree;
  btNodeStack stack;
};

BoundsTree::BoundsTree() : nodes(std::make_unique<Nodes>()) {}
BoundsTree::~BoundsTree() = default;

BoundsTree::Leaf* BoundsTree::Insert(Body& body, const WorldBounds& bounds) {
  leaves++;
  addedSinceBalance++;
  return nodes->tree.insert(ToBullet(bounds), &body);
}

void BoundsTree::Move(Leaf* leaf, const WorldBounds& bounds) {
  btDbvtVolume volume = ToBullet(bounds);
  if (leaf->volume.Contain(volume)) return;
  // The old room's middle lies ahead of where the body was, so this underestimates a steady motion rather than running away.
  btVector3 lead = (volume.Center() - leaf->volume.Center()) * 2.f;
  if (lead.length2() > kLongestLead * kLongestLead) lead *= kLongestLead / lead.length();
  nodes->tree.update(leaf, volume, lead, kSlack);
}

void BoundsTree::Remove(Leaf* leaf) {
  leaves--;
  nodes->tree.remove(leaf);
}

// A level's tiles arrive row by row, which on its own grows a tree about as deep as a list.
const BoundsTree::Leaf* BoundsTree::Root() {
  if (addedSinceBalance > 64 && addedSinceBalance * 2 > leaves) {
    nodes->tree.optimizeTopDown(4);
    addedSinceBalance = 0;
  }
  return nodes->tree.m_root;
}

void BoundsTree::FindWithin(const WorldBounds& bounds, std::vector<Body*>& found) {
  LeafCollector collector(found);
  nodes->tree.collideTVNoStackAlloc(Root(), ToBullet(bounds), nodes->stack, collector);
}

void BoundsTree::FindAlong(Vec3 origin, float radius, Vec3 direction, float distance, std::vector<Body*>& found) {
  distance = std::min(distance, kLongestCast);
  btVector3 inverse(0.f, 0.f, 0.f);
  unsigned signs[3];
  for (int axis = 0; axis < 3; axis++) {
    inverse[axis] = direction[axis] == 0.f ? BT_LARGE_FLOAT : 1.f / direction[axis];
    signs[axis] = inverse[axis] < 0.f;
  }
  // A little extra, or a ray down the seam between two floor tiles would miss both.
  const btVector3 reach = ToBullet(Vec3(radius + 0.01f));
  LeafCollector collector(found);
  nodes->tree.rayTestInternal(Root(), ToBullet(origin), ToBullet(origin + direction * distance), inverse, signs, distance, -reach,
                              reach, nodes->stack, collector);
}

void BoundsTree::FindPairs(BoundsTree& other, std::vector<Pair>& found) {
  PairCollector collector(found);
  nodes->tree.collideTTpersistentStack(Root(), other.Root(), collector);
}

}  // namespace engine
