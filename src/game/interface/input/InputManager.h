#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "game/interface/input/IControllable.h"

namespace grimvale {

NAMED_ENUM(InputType, Touch, Joystick);

/// Holds the one receiver of gestures.
class InputManager : public engine::Component {
 public:
  static void Describe(engine::Schema<InputManager>& schema);

  /// Hands the gestures to the object's IControllable, or to nobody when it has none.
  void SetIControllable(engine::Object* target);

  static inline engine::Ref<InputManager> instance;
  /// Only Touch produces gestures.
  InputType inputType = InputType::Touch;
  engine::Ref<IControllable> controllable;

 private:
  void Created() override;

  /// The first receiver, if any.
  engine::Ref<engine::Object> targetIcontrolable;
};

}  // namespace grimvale
