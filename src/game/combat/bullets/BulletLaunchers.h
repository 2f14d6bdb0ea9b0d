#pragma once

#include <optional>

#include "game/combat/actions/GameActorAction.h"
#include "game/combat/bullets/BulletLauncherData.h"
#include "game/combat/bullets/FirePointSetting.h"

namespace grimvale {

class Bullet;

/// An action that fires a pattern of bullets. It reports that it is done before the first one leaves.
class ActionEvent_BulletLauncherBase : public GameActorAction {
 public:
  static void Describe(Schema<ActionEvent_BulletLauncherBase>& schema);

  void SetBullet(Ref<Bullet> newBullet) { bulletPrefab = std::move(newBullet); }

  /// The bullet's template: "@Name".
  Ref<Bullet> bulletPrefab;
  /// Gives the bullets no target.
  bool forceIgnoreTarget = false;
  /// Raised at each volley of the projectile launcher.
  Event<> LaunchVisuals;
  /// The name of a file in content/settings, or written in place.
  const BulletLauncherData* bulletLauncherData = nullptr;

 protected:
  void Validate(const Json& fields, Reader& reader) override;
  /// Fires the slots one by one.
  Routine FireBullet(std::vector<FirePointSetting> fpSettings);
  void Launch(Vec3 position, Quat rotation) const;
  /// The launcher's position, moved by the pattern's offset in its own axes.
  Vec3 FirePoint() const;
  /// Where the owner's owner stands, or else the owner, or else the launcher.
  Vec3 WearerPosition() const;
};

/// Fires bullets one by one, each further out within a cone.
class ActionEvent_BulletLauncher_Cone : public ActionEvent_BulletLauncherBase {
 public:
  void DoAction() override;
};

/// Fires volleys, each a fan whose bullets leave together.
class ActionEvent_BulletLauncher_Projectile : public ActionEvent_BulletLauncherBase {
 public:
  static void Describe(Schema<ActionEvent_BulletLauncher_Projectile>& schema);

  void DoAction() override;

 private:
  void Validate(const Json& fields, Reader& reader) override;
  Routine LaunchSequence();
  void LaunchVolley();
  std::optional<Vec3> VolleyCentre(float radius) const;

  /// Each bullet strays by up to so many degrees.
  float randomAngle = 0;
};

/// Fires bullets one by one from random places round a point.
class ActionEvent_BulletLauncher_Scatter : public ActionEvent_BulletLauncherBase {
 public:
  void DoAction() override;

 private:
  void Validate(const Json& fields, Reader& reader) override;
  Vec3 ScatterCentre() const;
};

/// Leaves a trail of bullets behind a moving character.
class BulletLauncher_ByDistance : public Component {
 public:
  static void Describe(Schema<BulletLauncher_ByDistance>& schema);

  void LaunchBullet();

 private:
  void Enabled() override { lastRecordedPosition = Position(); }
  void Update() override;
  void Validate(const Json& fields, Reader& reader) override;

  Ref<CharacterActor> owner;
  /// The bullet's template: "@Name".
  Ref<Bullet> bulletPrefab;
  /// The distance between two bullets.
  float distanceThreshold = 1;
  /// Gives the bullets no target.
  bool forceIgnoreTarget = false;

  Vec3 lastRecordedPosition{0.f};
};

}  // namespace grimvale
