#include "game/interface/input/InputManager.h"

#include "engine/scene/Object.h"
#include "engine/scene/Schema.h"

namespace grimvale {

REGISTER_COMPONENT(InputManager);

void InputManager::Describe(engine::Schema<InputManager>& schema) {
  schema.Field("inputType", &InputManager::inputType);
  schema.Field("targetIcontrolable", &InputManager::targetIcontrolable);
}

void InputManager::Created() {
  instance = this;
  SetIControllable(targetIcontrolable);
}

void InputManager::SetIControllable(engine::Object* target) {
  controllable = target ? target->GetComponent<IControllable>() : nullptr;
}

}  // namespace grimvale
