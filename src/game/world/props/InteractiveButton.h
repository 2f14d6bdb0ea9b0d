#pragma once

#include "game/data/saves/CurrencyType.h"
#include "game/interface/anchoring/ScreenSpaceUIElement.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace grimvale {

/// The button that floats over a prop while the hero stands by it.
class InteractiveButton : public ScreenSpaceUIElement {
 public:
  static void Describe(Schema<InteractiveButton>& schema);

  virtual void AttempAction();
  // Each does nothing where the template has no such part.
  void SetCost(std::string text);
  void SetActionText(std::string text);
  void SetImage(const Sprite* sprite);

  Event<> OnSuccess;

 protected:
  void Start() override;
  /// May take a payment.
  virtual bool CheckCondition() { return true; }

 private:
  Ref<Text> costText, actionText;
  Ref<Image> image;
};

/// Acts only when it is paid.
class InteractiveButton_UseCurrency : public InteractiveButton {
 public:
  static void Describe(Schema<InteractiveButton_UseCurrency>& schema);

  void SetAmountNeed(int amount);

 private:
  void Enabled() override;
  bool CheckCondition() override;
  void RefreshLabel();

  CurrencyType currencyType = CurrencyType::Gold;
  int amountNeed = 0;
  Ref<Text> amountText;
};

/// A statue's button, with a second one that previews the hero.
class InteractiveButton_ChangeHero : public InteractiveButton {
 public:
  static void Describe(Schema<InteractiveButton_ChangeHero>& schema);

  /// It stays hidden for a hero without a video.
  void SetVideoButtonActive(bool shown, int heroID);
  void PlayPreviewVideo();

 private:
  void Start() override;

  Ref<Button> videoButton;
  int cachedHeroID = 0;
};

}  // namespace grimvale
