#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/PoseDriver.h"

namespace engine {

class Component;
class ObjectRoster;
class Scene;
struct ClassInfo;
template <class T>
class Schema;
template <class T>
const ClassInfo& ClassOf();

/// Whether a search goes into inactive objects.
enum class Inactive { Skip, Include };
/// Which pose an object keeps when it changes parent.
enum class Keep { WorldPose, LocalPose };

/// A named node with a pose, children and components. It lives in a scene, or in the asset store as a template, where no hook
/// runs.
class GameObject final : public Tracked, public std::enable_shared_from_this<GameObject> {
  // What marking a move, reading the world pose and a component's look-up of its scene and activity touch comes first and
  // together, since a frame does these to thousands of objects, and each one it reaches is mostly a miss in the cache.
  Scene* scene;
  bool activeSelf = true, active = false, destroyed = false, isSceneRoot = false;
  GameObject* parent = nullptr;
  PoseDriver* poseDriver = nullptr;
  /// The children whose world pose is up to date, each once: a move need not reach the others, nor anything below them.
  mutable std::vector<GameObject*> freshChildren;
  /// Moving is frequent and few components hear of it, so they are listed apart; the list is made again after any change.
  std::vector<Component*> moveHearers;
  mutable bool poseStale = true, listedFresh = false;
  bool moveHearersKnown = false;
  Vec3 localPosition{0.f}, localScale{1.f};
  Quat localRotation = kNoRotation;
  mutable Mat4 worldMatrix{1.f};
  mutable Quat worldRotation = kNoRotation;
  mutable Vec3 worldScale{1.f};

 public:
  static void Describe(Schema<GameObject>& schema);

  GameObject(Scene* scene, std::string name);
  ~GameObject() override;

  std::string name, tag;

  Layer GetLayer() const { return layer; }
  void SetLayer(Layer newLayer);
  /// Throws for a template.
  Scene& GetScene() const {
    if (!scene) [[unlikely]]
      ThrowNoScene();
    return *scene;
  }
  bool IsTemplate() const { return !scene; }

  // Life
  bool IsActiveSelf() const { return activeSelf; }
  /// Active itself, under active parents, and not destroyed.
  bool IsActive() const { return active; }
  void SetActive(bool on);
  /// Disables the object at once and frees it at the end of the frame.
  void Destroy();
  void DestroyAfter(float gameSeconds);
  bool IsDestroyed() const { return destroyed; }

  // Hierarchy
  GameObject* Parent() const { return parent && !parent->isSceneRoot ? parent : nullptr; }
  GameObject& Root();
  /// Null moves the object to the top of the scene.
  void SetParent(GameObject* newParent, Keep keep = Keep::WorldPose);
  /// Destroyed children count until the end of the frame.
  int ChildCount() const { return static_cast<int>(children.size()); }
  GameObject& Child(int index) const { return *children.at(static_cast<size_t>(index)); }
  /// A copy, so that the hierarchy may change while it is walked.
  std::vector<GameObject*> Children() const;
  /// A direct child, or "Child/Grandchild".
  GameObject* FindChild(std::string_view path) const;
  /// The first of that name, depth first.
  GameObject* FindDescendant(std::string_view descendantName) const;
  GameObject& AddChild(std::string childName);
  void DestroyChildren();
  /// Whether this is that object or lies below it.
  bool IsWithin(const GameObject& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
  /// The names from the top of the scene down, joined by "/".
  std::string PathName() const;

  // Pose
  PoseDriver* GetPoseDriver() const { return poseDriver; }
  void SetPoseDriver(PoseDriver* driver) { poseDriver = driver; }
  Vec3 LocalPosition() const {
    if (poseDriver) poseDriver->Settle();
    return localPosition;
  }
  Quat LocalRotation() const {
    if (poseDriver) poseDriver->Settle();
    return localRotation;
  }
  Vec3 LocalScale() const {
    if (poseDriver) poseDriver->Settle();
    return localScale;
  }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);
  const Mat4& WorldMatrix() const {
    if (poseDriver) poseDriver->Settle();
    if (poseStale) UpdateWorldPose();
    return worldMatrix;
  }
  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const { return WorldMatrix(), worldRotation; }
  /// The product of the scales from here up.
  Vec3 WorldScale() const { return WorldMatrix(), worldScale; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  /// Leaves the pose that SetRotation and then SetPosition would, and marks the move once.
  void SetPositionAndRotation(Vec3 position, Quat rotation);
  /// Turns +z toward a point; does nothing when standing on it.
  void LookAt(Vec3 point);
  Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1.f)); }
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Components. T may be any class or interface; destroyed components are not found.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  /// `configure` runs before the component's first hook. Needs Schema.h.
  template <class T, class Configure = void (*)(T&)>
  T& AddComponent(Configure configure = [](T&) {}) {
    T& component = static_cast<T&>(Attach(ClassOf<T>()));
    configure(component);
    Awaken(component);
    return component;
  }
  /// Adds a component without running a hook, for templates and copies under construction.
  Component& Attach(const ClassInfo& info);

  template <class T>
  T* GetComponent() const {
    return static_cast<T*>(FindHere(&CastTo<T>));
  }
  /// On this object or the nearest above it.
  template <class T>
  T* GetComponentInParent() const {
    return static_cast<T*>(FindAbove(&CastTo<T>));
  }
  /// On this object or below it, depth first.
  template <class T>
  T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return static_cast<T*>(FindBelow(&CastTo<T>, inactive));
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    CollectHere(&Append<T>, &found);
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> found;
    CollectBelow(&Append<T>, &found, inactive);
    return found;
  }

 private:
  friend class Component;
  friend class ObjectRoster;
  friend class Scene;

  using Cast = void* (*)(Component*);
  using Collect = void (*)(Component*, void* list);
  template <class T>
  static void* CastTo(Component* component) {
    return dynamic_cast<std::remove_const_t<T>*>(component);
  }
  template <class T>
  static void Append(Component* component, void* list) {
    if (T* match = dynamic_cast<T*>(component)) static_cast<std::vector<T*>*>(list)->push_back(match);
  }
  [[noreturn]] void ThrowNoScene() const;
  void* FindHere(Cast cast) const;
  void* FindAbove(Cast cast) const;
  void* FindBelow(Cast cast, Inactive inactive) const;
  void CollectHere(Collect collect, void* list) const;
  void CollectBelow(Collect collect, void* list, Inactive inactive) const;

  void Awaken(Component& component);
  GameObject& NewChild(std::string childName);
  std::shared_ptr<GameObject> Detach();
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& changed);
  void MarkDestroyed();
  void MarkMoved();
  /// The components whose class still takes the Moved hook, active or not.
  const std::vector<Component*>& MoveHearers();
  void UpdateWorldPose() const;
  void NotifyHierarchyChanged();
  void NotifyChildrenChanged();

  std::vector<std::shared_ptr<GameObject>> children;
  /// Removed components are kept in `retired` for as long as a task may still run on them.
  std::vector<std::unique_ptr<Component>> components, retired;
  Layer layer;
  /// The roster it is on, told of each change of `active`, and its place there.
  ObjectRoster* roster = nullptr;
  uint32_t rosterPlace = 0;
};

}  // namespace engine
