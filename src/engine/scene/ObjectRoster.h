#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class GameObject;

/// Objects in the order they were added, which finds the first inactive one without visiting the others: each object marks
/// its place here whenever it becomes active or inactive, for whatever reason. An object is on one roster at most.
class ObjectRoster {
 public:
  static constexpr size_t kNone = SIZE_MAX;

  ObjectRoster() = default;
  ObjectRoster(const ObjectRoster&) = delete;
  ObjectRoster& operator=(const ObjectRoster&) = delete;
  ~ObjectRoster() { Clear(); }

  /// At the end. Throws for an object on a roster already.
  void Add(GameObject& object);
  size_t Size() const { return objects.size(); }
  /// Null once the object has left the scene.
  GameObject* At(size_t place) const { return objects[place]; }
  /// The first place whose object is inactive (destroyed ones are) or gone; kNone when every one is active.
  size_t FirstInactive() const;
  /// The later ones move up a place.
  void RemoveAt(size_t place);
  void Clear();

 private:
  friend class GameObject;
  friend class Scene;

  void Mark(uint32_t place, bool active);
  /// The object is leaving the scene.
  void Drop(uint32_t place);

  std::vector<GameObject*> objects;
  /// One bit a place, set while its object is inactive.
  std::vector<uint64_t> inactive;
};

}  // namespace engine
