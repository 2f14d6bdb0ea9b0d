#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "game/interface/input/IControllable.h"
#include "game/services/Engine.h"

namespace grimvale {

NAMED_ENUM(InputType, Touch, Joystick);

/// Holds the one receiver of gestures.
class InputManager : public Component {
 public:
  static void Describe(Schema<InputManager>& schema);

  /// Hands the gestures to the object's IControllable, or to nobody when it has none.
  void SetIControllable(GameObject* target);

  static inline Ref<InputManager> instance;
  /// Only Touch produces gestures.
  InputType inputType = InputType::Touch;
  Ref<IControllable> controllable;

 private:
  void Created() override;

  /// The first receiver, if any.
  Ref<GameObject> targetIcontrolable;
};

}  // namespace grimvale
