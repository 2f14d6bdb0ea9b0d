/*
 * Connects two sliders and their mute buttons to AudioManager. The slider holds the state on
 * screen: a drag or a button changes its value, onValueChanged passes that on to be stored and
 * applied, and the icons are then drawn from it again.
 */
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/shell/settings/AudioManager.h"

namespace grimvale {

/// The volume sliders of the settings, each with a button that mutes it.
class AudioController : public Component {
 public:
  static void Describe(Schema<AudioController>& schema) {
    schema.Field("musicSlider", &AudioController::musicSlider);
    schema.Field("sfxSlider", &AudioController::sfxSlider);
    schema.Field("musicOnSprite", &AudioController::musicOnSprite);
    schema.Field("musicOffSprite", &AudioController::musicOffSprite);
    schema.Field("sfxOnSprite", &AudioController::sfxOnSprite);
    schema.Field("sfxOffSprite", &AudioController::sfxOffSprite);
    schema.Field("musicToggleButton", &AudioController::musicToggleButton);
    schema.Field("sfxToggleButton", &AudioController::sfxToggleButton);
    schema.Field("musicIcon", &AudioController::musicIcon);
    schema.Field("sfxIcon", &AudioController::sfxIcon);
  }

 private:
  void Start() override {
    // The stored values are set before the handlers are subscribed, so that opening the settings
    // does not store them again. ShowIcons is therefore called by hand.
    musicSlider->SetValue(AudioManager::StoredVolume(AudioManager::MUSIC_VOLUME_KEY));
    sfxSlider->SetValue(AudioManager::StoredVolume(AudioManager::SFX_VOLUME_KEY));
    ShowIcons();
    musicSlider->onValueChanged.Subscribe(this, &AudioController::SetMusicVolume);
    sfxSlider->onValueChanged.Subscribe(this, &AudioController::SetSFXVolume);
    musicToggleButton->onClick.Subscribe(this, [this] { Toggle(*musicSlider); });
    sfxToggleButton->onClick.Subscribe(this, [this] { Toggle(*sfxSlider); });
  }

  void SetMusicVolume(float volume) {
    // Needs an AudioManager that has been created, since Created sets the instance; StoredVolume
    // is static and does not.
    AudioManager::instance->SetMusicVolume(volume);
    ShowIcons();
  }

  void SetSFXVolume(float volume) {
    AudioManager::instance->SetSFXVolume(volume);
    ShowIcons();
  }

  // Only moves the slider; volume and icons follow through its event. A volume of 0.4 becomes 0,
  // and the next press gives 1, since the former value is not kept.
  static void Toggle(Slider& slider) { slider.SetValue(slider.Value() == 0 ? 1 : 0); }

  void ShowIcons() {
    // Only exactly 0 counts as muted; 0.01 still shows the on sprite.
    musicIcon->SetSprite(musicSlider->Value() == 0 ? musicOffSprite : musicOnSprite);
    sfxIcon->SetSprite(sfxSlider->Value() == 0 ? sfxOffSprite : sfxOnSprite);
  }

  Ref<Slider> musicSlider, sfxSlider;
  Ref<Button> musicToggleButton, sfxToggleButton;
  Ref<Image> musicIcon, sfxIcon;
  const Sprite *musicOnSprite = nullptr, *musicOffSprite = nullptr, *sfxOnSprite = nullptr, *sfxOffSprite = nullptr;
};

REGISTER_CLASS(AudioController);

}  // namespace grimvale
