/*
 * Publishes itself as the shared instance and resolves an object to its IControllable, which
 * InputController looks up anew for each gesture.
 */
#include "game/interface/input/InputManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Schema.h"

namespace grimvale {

REGISTER_CLASS(InputManager);

void InputManager::Describe(Schema<InputManager>& schema) {
  schema.Field("inputType", &InputManager::inputType);
  schema.Field("targetIcontrolable", &InputManager::targetIcontrolable);
}

void InputManager::Created() {
  instance = this;
  // Without a first receiver this stores null, and gestures go nowhere until another target is
  // set.
  SetIControllable(targetIcontrolable);
}

void InputManager::SetIControllable(GameObject* target) {
  controllable = target ? target->GetComponent<IControllable>() : nullptr;
}

}  // namespace grimvale
