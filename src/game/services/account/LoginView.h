#pragma once

#include "game/services/account/AccountBindBase.h"

namespace engine {
class Button;
}

namespace grimvale {

/// The pop-up through which a device without a save of its own starts with an account's.
class LoginView : public AccountBindBase {
 public:
  static void Describe(Schema<LoginView>& schema);

  static inline Event<> OnLoginSuccess;

  Task<> Login();
  Task<> SendPasswordResetEmail();

 private:
  void Start() override;

  Ref<Button> loginButton, forgotPasswordButton;
};

}  // namespace grimvale
