#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace engine {

/// Loops a piece of music for as long as it is enabled.
class MusicSource : public Component {
 public:
  static void Describe(Schema<MusicSource>& schema) { schema.Field("track", &MusicSource::track); }

 private:
  void Enabled() override { GetScene().Get<Audio>().PlayMusic(track); }

  void Disabled() override {
    if (GetScene().Get<Audio>().Music() == track) GetScene().Get<Audio>().PlayMusic(nullptr);
  }

  const Sound* track = nullptr;
};

REGISTER_CLASS(MusicSource);

}  // namespace engine
