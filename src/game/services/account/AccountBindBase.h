#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class TextField;
}

namespace grimvale {

struct CloudError;

/// What binding and logging in share: the two inputs, and the wait for the backend.
class AccountBindBase : public Component {
 public:
  static void Describe(Schema<AccountBindBase>& schema);

 protected:
  void Start() override { InitializeCloud(); }
  Task<> InitializeCloud();
  /// Shows the hint for the three errors that the player can mend, and logs any other.
  static void HandleAuthError(const CloudError& e);
  /// Without the blanks round it. The password is always taken as typed.
  std::string EnteredEmail() const;

  Ref<TextField> emailInputField, passwordInputField;
  bool isCloudInitialized = false;
};

}  // namespace grimvale
