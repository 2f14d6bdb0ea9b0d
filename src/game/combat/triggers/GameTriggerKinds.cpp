// The occasions on which a GameTrigger can fire.
#include "engine/physics/Collider.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/characters/enemies/Enemy.h"
#include "game/combat/attacks/AttackMessage.h"
#include "game/combat/triggers/GameTrigger.h"
#include "game/data/tables/AttackData.h"

namespace grimvale {

/// Some time after each enabling.
class GameTrigger_OnEnable : public GameTrigger {
 public:
  static void Describe(Schema<GameTrigger_OnEnable>& schema) {
    schema.Extends<GameTrigger>();
    schema.Field("delayTime", &GameTrigger_OnEnable::delayTime);
  }

 private:
  void Enabled() override {
    CallLater(delayTime, [this] { DoEvent(); });
  }

  /// Seconds of game time.
  float delayTime = 0;
};
REGISTER_CLASS(GameTrigger_OnEnable);

/// Whenever any enemy is killed.
class GameTrigger_OnEnemyDied : public GameTrigger {
  void Enabled() override { Listen(Enemy::OnEnemyKilled, &GameTrigger::DoEvent); }
};
REGISTER_CLASS(GameTrigger_OnEnemyDied);

/// Whenever an actor lands a hit that can set off skills.
class GameTrigger_OnAttackHit : public GameTrigger {
 public:
  static void Describe(Schema<GameTrigger_OnAttackHit>& schema) {
    schema.Extends<GameTrigger>();
    schema.Field("gameActor", &GameTrigger_OnAttackHit::gameActor);
  }

 private:
  void Start() override { gameActor->OnAttackAfterHit.Subscribe(this, &GameTrigger_OnAttackHit::AttackHit); }
  void AttackHit(const AttackMessage* hit) {
    if (hit && hit->attackData && hit->attackData->CanProcSkills) DoEvent();
  }

  Ref<GameActor> gameActor;
};
REGISTER_CLASS(GameTrigger_OnAttackHit);

/// The first time on this device that the player enters its trigger volume.
class GameTrigger_OneTime : public GameTrigger {
 public:
  static void Describe(Schema<GameTrigger_OneTime>& schema) {
    schema.Extends<GameTrigger>();
    schema.Field("key", &GameTrigger_OneTime::key);
  }

 private:
  void TriggerEntered(Collider& other) override {
    Preferences& preferences = GetScene().Get<Preferences>();
    if (other.Object().tag != "Player" || preferences.GetInt(key) != 0) return;
    DoEvent();
    preferences.SetInt(key, 1);
    preferences.Flush();
  }

  /// The preference that remembers it.
  std::string key;
};
REGISTER_CLASS(GameTrigger_OneTime);

/// Belongs to an actor, and fires only when something binds DoEvent.
class GameTrigger_GameActorTrigger : public GameTrigger, public IOwnerSettable {
 public:
  void SetOwner(GameActor* actor) override { gameActor = actor; }

 protected:
  Ref<GameActor> gameActor;
};
REGISTER_CLASS(GameTrigger_GameActorTrigger);

/// The same, for binding to a block.
class GameActorTrigger_OnBlock : public GameTrigger_GameActorTrigger {};
REGISTER_CLASS(GameActorTrigger_OnBlock);

/// Logs a line, to show that an event was raised.
class PlayDebugMessage : public Component {
 public:
  static void Describe(Schema<PlayDebugMessage>& schema) {
    schema.Field("debugMessage", &PlayDebugMessage::debugMessage);
    schema.Operation("Play", &PlayDebugMessage::Play);
  }

  void Play() { LogInfo("{}", debugMessage); }

 private:
  std::string debugMessage;
};
REGISTER_CLASS(PlayDebugMessage);

}  // namespace grimvale
