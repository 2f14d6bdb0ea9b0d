/*
 * Answers overlap and cast queries for the scene, and calls hooks when trigger contacts begin or
 * end. Changed colliders wait in the stale list until World() brings them up to date, so queries
 * and the trigger step reach the collision world through it. Contacts arrive sorted by serials,
 * which lets one pass over the old and new lists tell what began, went on or ended.
 */
#include "engine/physics/Physics.h"

#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

Layer LayerNamed(const std::string& name, const Json& place) {
  const std::optional<Layer> layer = Layer::Find(name);
  // Fail has to throw, because the optional is read unchecked right after it.
  if (!layer) place.Fail(fmt::format("there is no layer \"{}\"", name));
  return *layer;
}

LayerPairs ReadLayerPairs(const Json& table) {
  LayerPairs pairs{};
  for (const auto& [name, others] : table.Members()) {
    const Layer layer = LayerNamed(name, others);
    for (const Json& otherName : others.Items()) {
      const Layer other = LayerNamed(otherName.AsString(), otherName);
      // Setting both directions means a pair need be listed under only one of its layers, and
      // gives FindContacts the symmetry it relies on.
      pairs[layer.index] |= LayerMask(other).bits;
      pairs[other.index] |= LayerMask(layer).bits;
    }
  }
  return pairs;
}

RaycastHit Named(const BodyHit& hit) { return {hit, hit.body->collider}; }

}  // namespace

Physics::Physics(Scene& scene) {
  // The assignment happens only after the whole table has been read, so an error partway leaves
  // all masks 0, and no triggers run.
  Guarded("layers", [&] { pairs = ReadTriggerPairs(scene.GetAssets().files); });
  scene.On(Phase::Triggers).Subscribe(this, &Physics::StepTriggers);
}

LayerPairs Physics::ReadTriggerPairs(const ContentFiles& files) {
  const ContentFile* file = files.At("layers.json");
  return file ? ReadLayerPairs(file->ReadJson().At("triggerPairs")) : LayerPairs{};
}

std::vector<Collider*> Physics::Overlap(const Shape& shape, LayerMask layers) {
  // This span views a buffer that the next overlap query overwrites, so the caller gets a list of
  // its own.
  const auto bodies = World().Overlap(shape, layers.bits);
  std::vector<Collider*> colliders(bodies.size());
  std::ranges::transform(bodies, colliders.begin(), &Body::collider);
  return colliders;
}

std::optional<RaycastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask layers) {
  const auto hits = World().Cast(origin, radius, direction, distance, layers.bits, false);
  return hits.empty() ? std::nullopt : std::optional(Named(hits.front()));
}

std::vector<RaycastHit> Physics::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask layers) {
  const auto hits = World().Cast(origin, radius, direction, distance, layers.bits, true);
  std::vector<RaycastHit> named(hits.size());
  std::ranges::transform(hits, named.begin(), Named);
  return named;
}

void Physics::Put(Collider& collider) {
  // World() calls this while walking the same list, and this removal is what empties it.
  stale.Remove(collider.staleSlot);
  world.Put(collider.body, collider.WorldShape(), collider.Object().GetLayer().index, collider.isTrigger);
}

void Physics::Remove(Collider& collider) {
  stale.Remove(collider.staleSlot);
  // If it stayed listed, the next World() call would put the disabled collider back.
  world.Remove(collider.body);
}

CollisionWorld& Physics::World() {
  if (stale.Size() > 0) stale.ForEach([this](Collider& collider) { Put(collider); });
  return world;
}

bool Physics::Touch::IsCurrent() const {
  // Disabling sets a body's serial to 0 and enabling gives it a new one, so a collider switched
  // off and on again no longer matches.
  return first && second && serials == std::pair(first->body.Serial(), second->body.Serial());
}

void Physics::StepTriggers() {
  // The list swapped in was cleared at the end of the last step, so touches starts empty while
  // previous holds the last step's contacts.
  std::swap(touches, previous);
  auto old = previous.begin();
  for (const Contact& contact : World().FindContacts(pairs)) {
    Collider *first = contact.first->collider, *second = contact.second->collider;
    if (&first->Object() == &second->Object()) continue;
    while (old != previous.end() && old->serials < contact.serials) ++old;
    // With old contacts (1,4) and (2,3) and new ones (2,3) and (2,6), (1,4) is passed over and
    // stays behind as an exit, (2,3) is carried on, and (2,6) is entered.
    if (old != previous.end() && old->serials == contact.serials) {
      touches.push_back(std::move(*old++));
    } else {
      // An index stays good when touches grows and moves its elements.
      entered.push_back(touches.size());
      touches.push_back({contact.serials, first, second});
    }
  }
  // Those that go on have been moved out of the old list. Exits come first, so that walking from one volume into the next
  // leaves the second one's effect standing.
  for (const Touch& touch : previous) Report(touch, &Component::TriggerExited);
  for (const size_t index : entered) Report(touches[index], &Component::TriggerEntered);
  previous.clear();
  entered.clear();
}

void Physics::Report(const Touch& touch, Hook hook) {
  // Checked for each touch in turn, since an earlier hook may have disabled or destroyed either
  // side. A contact that ends because a collider was disabled therefore gets no exit call.
  if (!touch.IsCurrent()) return;
  // Both sides hear of it, even when the first one's hook disables a collider.
  for (const auto& [self, other] : {std::pair(touch.first.Get(), touch.second.Get()), {touch.second.Get(), touch.first.Get()}}) {
    const auto& components = self->Object().Components();
    // By index, because a hook may add components.
    for (size_t i = 0, count = components.size(); i < count; i++) {
      Component& component = *components[i];
      // Asked just before each call, so a component that an earlier hook switched off is passed
      // over. Those added meanwhile lie beyond count and are not called for this touch.
      if (component.IsActiveAndEnabled()) Guarded("a trigger hook", [&] { (component.*hook)(*other); });
    }
  }
}

}  // namespace engine
