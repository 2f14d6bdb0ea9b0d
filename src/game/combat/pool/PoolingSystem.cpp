/*
 * Hands out copies of templates and takes them back by deactivating them. GetObjectFromPool reuses
 * an inactive copy or makes one, and ReturnObjectToPool frees it at once or puts it on a list that
 * a single routine counts down. The routine ends when the list is empty and is started again by
 * the next delayed return.
 */
#include "game/combat/pool/PoolingSystem.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace grimvale {

REGISTER_CLASS(PoolingSystem);

void PoolingSystem::Describe(Schema<PoolingSystem>& schema) { schema.Field("usePooling", &PoolingSystem::usePooling); }

GameObject& PoolingSystem::GetObjectFromPool(const GameObject& prefab, bool childOfPoolingSystem) {
  if (!usePooling) return GetScene().Instantiate(prefab);
  // The first free copy in the order they were made; the active ones before it are not visited.
  ObjectRoster& copies = poolDictionary[&prefab];
  for (size_t place; (place = copies.FirstInactive()) != ObjectRoster::kNone;) {
    GameObject* copy = copies.At(place);
    if (!copy || copy->IsDestroyed()) {
      // A copy destroyed elsewhere is dropped from the roster, and the search goes on.
      copies.RemoveAt(place);
    } else {
      copy->SetActive(true);
      return *copy;
    }
  }
  GameObject& made = GetScene().Instantiate(prefab);
  if (childOfPoolingSystem) made.SetParent(&Object());
  // Looked up anew, because the new object's hooks may have used the pool.
  poolDictionary[&prefab].Add(made);
  return made;
}

void PoolingSystem::ReturnObjectToPool(GameObject& go, float time, bool childOfPoolingSystem) {
  if (!usePooling) return go.DestroyAfter(time);
  if (time <= 0) return Deactivate(&go, childOfPoolingSystem);
  // The timer starts with the current frame's time already counted, and askedInFrame keeps the
  // routine from counting that frame twice.
  returns.push_back({&go, time, DeltaTime(), childOfPoolingSystem, GetTime().frame});
  if (!countdown.IsRunning()) countdown = StartRoutine(DeactivateObjectWithDelay());
}

Routine PoolingSystem::DeactivateObjectWithDelay() {
  while (!returns.empty()) {
    co_await NextFrame{};
    // By index, because an object's hooks may ask for more returns.
    for (size_t i = 0; i < returns.size(); i++) {
      Return& waiting = returns[i];
      if (waiting.askedInFrame == GetTime().frame) continue;
      if (waiting.timer < waiting.time) {
        waiting.timer += DeltaTime();
      } else {
        // The entry is emptied before the call, because hooks run by the deactivation may add
        // returns and move the vector, which would leave the reference dangling.
        Deactivate(std::exchange(waiting.go, {}), waiting.childOfPoolingSystem);
      }
    }
    std::erase_if(returns, [](const Return& waiting) { return !waiting.go; });
  }
}

void PoolingSystem::Deactivate(GameObject* go, bool childOfPoolingSystem) {
  if (!go || go->IsDestroyed()) return;
  go->SetActive(false);
  if (childOfPoolingSystem) go->SetParent(&Object());
}

void PoolingSystem::ClearPool() {
  // The map is taken out first, so hooks that use the pool during destruction do not change the
  // one being walked.
  for (const auto& [prefab, copies] : std::exchange(poolDictionary, {})) {
    for (size_t place = 0; place < copies.Size(); place++) DestroyObjectFromPool(copies.At(place));
  }
}

void PoolingSystem::DestroyObjectFromPool(GameObject* go) {
  if (go) go->Destroy();
}

}  // namespace grimvale
