#pragma once

#include "game/data/saves/CurrencySaveData.h"
#include "game/interface/PopUpView.h"

namespace engine {
class Text;
}

namespace grimvale {

/// One message, with a currency that a tap credits.
class MailView : public Component {
 public:
  static void Describe(Schema<MailView>& schema);

  /// The action, which may be empty, runs at the claim.
  void Bind(const std::string& title, const std::string& desc, CurrencyType currencyType, int amount,
            std::function<void()> action);
  void Claim();

  static inline Event<> OnMailClaimed;

 private:
  void Start() override;

  Ref<Button> claimButton;
  /// The reward's text is written for gems only.
  Ref<Text> rewardText, titleText, descText;
  int rewardAmount = 0;
  CurrencyType rewardType = CurrencyType::Gem;
  std::function<void()> cachedAction;
};

/// The list of messages. It is empty each time it opens.
class MailBoxView : public PopUpView {
 public:
  static void Describe(Schema<MailBoxView>& schema);

  void SpawnMail(const std::string& title, const std::string& desc, CurrencyType currencyType, int amount,
                 std::function<void()> action);
  void RefreshView() { mailContainer->DestroyChildren(); }

 private:
  void Enabled() override;

  /// The cards' template, and their parent.
  Ref<MailView> mailViewPrefab;
  Ref<GameObject> mailContainer;
};

/// Sits on the mail button. No mail is kept between two visits, so its dot has nothing to show.
class MailManager : public Component {
 public:
  static void Describe(Schema<MailManager>& schema);

  void RefreshView() {}

 private:
  void Enabled() override { Listen(MailView::OnMailClaimed, &MailManager::RefreshView); }

  Ref<GameObject> notificationDot;
};

}  // namespace grimvale
