/*
 * Plays the game through a steering finger, by choosing a direction again and again. Play asks
 * Decide every few frames, which picks a foe, then a drop, then the way on, and passes the choice
 * to Fight or Approach. IsWorthIt keeps a clock on the current choice and bars those that lead
 * nowhere, and the searches skip what it has barred. Steering lasts until Rest lifts the finger,
 * so both Play and WalkTo end with it.
 */
#include "common/Bot.h"

#include "engine/navigation/Navigation.h"
#include "game/characters/enemies/Enemy.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/combat/actors/GameActorContainer.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/data/text/StringConst.h"
#include "game/progression/drops/DropItem.h"
#include "game/progression/drops/DropItemManager.h"
#include "game/services/saves/SaveHandler.h"
#include "game/world/levels/LevelManager.h"
#include "game/world/levels/LevelReferences.h"
#include "game/world/levels/Markers.h"
#include "game/world/props/AreaSwitcher.h"
#include "game/world/props/ReturnHomePortal.h"

namespace grimvale {
namespace {

/// About as often as a person reacts.
constexpr int kFramesPerDecision = 9;
constexpr float kSight = 11, kUltimateMana = 100;

bool IsFoe(const GameActor& actor) { return actor.IsEnemy() && !actor.IsDead && !actor.IsDummy(); }

// A path that ends short of the goal counts as infinitely long, so whatever lies beyond a barrier
// loses every comparison.
float WalkingDistance(Scene& scene, Vec3 from, Vec3 to) {
  NavMeshPath path;
  return scene.Get<Navigation>().CalculatePath(from, to, path) && path.status == NavPathStatus::Complete ? path.Length()
                                                                                                         : kInfinity;
}

/// A fight that long without a wound is given up.
constexpr float kHopelessSeconds = 15;

bool IsIn(const std::vector<const void*>& list, const void* thing) { return std::ranges::find(list, thing) != list.end(); }

const GameActor* NearestFoe(const HeroPlayer& hero, float within, const std::vector<const void*>& skipped) {
  const GameActor* nearest = nullptr;
  for (const GameActor* actor : GameActorContainer::AllGameActors) {
    // A walk is never shorter than the straight line, so this cheap test spares the path search
    // for actors that cannot win. The limit shrinks with each find: after a foe 6 away on foot,
    // one 7 away in a straight line is passed over.
    if (!IsFoe(*actor) || Distance(actor->Position(), hero.Position()) >= within) continue;
    if (IsIn(skipped, actor)) continue;
    const float distance = WalkingDistance(hero.GetScene(), hero.Position(), actor->Position());
    if (distance < within) std::tie(nearest, within) = std::pair(actor, distance);
  }
  return nearest;
}

/// The middle one of the worn weapons' ranges, so that half of them or more are in play.
float WeaponRange() {
  std::vector<float> ranges;
  for (const auto& piece : SaveHandler::Instance()->GetAll<TetrisEquipmentSaveData>()) {
    const TetrisEquipmentData* row = piece->GetData();
    const bool isWorn = piece->GetEquippedHeroID() == PlayerSaveData::GetPlayerSaveData()->SelectedHero;
    if (isWorn && row && row->AttackRange > 0) ranges.push_back(row->GetAttackRange());
  }
  std::ranges::sort(ranges);
  // Of the ranges 2, 3, 5 and 8 this takes 5, which two of the four weapons reach. Without any
  // ranged row the sight distance stands in.
  return ranges.empty() ? kSight : ranges[ranges.size() / 2];
}

/// How much a place is worth standing in: away from the crowd, but with the quarry in reach.
float Safety(Vec3 place, const GameActor& quarry, float reach) {
  // Zero is the best score. With a reach of 4, a place 6 from the quarry loses 2, and another foe
  // 1 away costs 3 more, giving -5. The quarry is among the foes below, so standing closer to it
  // than the reach costs as well.
  float score = -std::max(0.f, Distance(place, quarry.Position()) - reach);
  for (const GameActor* actor : GameActorContainer::AllGameActors) {
    if (IsFoe(*actor)) score -= std::max(0.f, reach - Distance(place, actor->Position()));
  }
  return score;
}

}  // namespace

bool Bot::CanSteer() {
  return driver.GetScene().time.scale > 0 && HeroPlayer::instance && !HeroPlayer::instance->IsDead && LevelManager::instance &&
         LevelManager::instance->MapIsReady && driver.FreeJoystickPoint();
}

void Bot::Play(float seconds, const std::function<bool()>& done) {
  // Counts frames at 60 a second and always plays whole decisions: one second makes seven of them,
  // 63 frames.
  for (int left = RoundToInt(seconds * 60.f); left > 0 && !(done && done()); left -= kFramesPerDecision) {
    if (CanSteer()) {
      Decide(*HeroPlayer::instance);
    } else if (LevelManager::instance && LevelManager::instance->MapIsReady) {
      // The level is ready and yet the hero cannot be steered, so waiting is left to the caller.
      // While a level is still loading, the other branch waits instead.
      break;
    } else {
      Rest();
    }
    driver.Frames(kFramesPerDecision);
  }
  Rest();
}

bool Bot::WalkTo(Vec3 goal, float seconds) {
  if (const auto ground = driver.GetScene().Get<Navigation>().SamplePosition(goal - kForward * 0.15f, 3)) goal = ground->position;
  // Losing control counts as arriving, which ends the walk and makes the result true. That test
  // comes first, because it also guards against a missing hero.
  const auto arrived = [&] { return !CanSteer() || Length(Flat(goal - HeroPlayer::instance->Position())) < 0.35f; };
  for (int left = RoundToInt(seconds * 60.f); left > 0 && !arrived(); left -= 2) {
    Approach(goal);
    driver.Frames(2);
  }
  const bool succeeded = arrived();
  Rest();
  return succeeded;
}

bool Bot::IsWorthIt(const void* thing, float health) {
  const float now = driver.GetScene().time.Now();
  // A new target or a real wound restarts the clock. From 0.80, a fall to 0.797 is too small and
  // leaves the recorded health alone, so small wounds add up: 0.794 then restarts it. Drops are
  // passed a constant 1, so their clock runs from the first step towards them.
  if (thing != quarry || health < quarryHealth - 0.005f) {
    std::tie(quarry, quarrySince, quarryHealth) = std::tuple(thing, now, health);
  } else if (now - quarrySince > kHopelessSeconds) {
    givenUp.push_back(thing);
    quarry = nullptr;
    return false;
  }
  return true;
}

void Bot::Decide(HeroPlayer& hero) {
  // The list holds bare addresses, which objects of the next area may come to reuse.
  if (const std::string& area = LevelManager::CurrentArea()->Key; area != givenUpIn) {
    givenUp.clear();
    givenUpIn = area;
  }
  const GameActor* foe = NearestFoe(hero, kSight, givenUp);
  // The cast gives null for no foe as well. A foe just given up on falls through to the drops
  // within the same decision.
  if (const auto* body = dynamic_cast<const CharacterActor*>(foe); body && IsWorthIt(foe, body->GetHealthRemainRatio()))
    return Fight(hero, *foe);
  const DropItem* drop = nullptr;
  float nearest = 3 * kSight;
  for (const auto& lying : DropItemManager::AllDropItems) {
    const float distance =
        IsIn(givenUp, lying.Get()) ? kInfinity : WalkingDistance(driver.GetScene(), hero.Position(), lying->Position());
    if (distance < nearest) std::tie(drop, nearest) = std::pair(lying.Get(), distance);
  }
  if (drop && IsWorthIt(drop, 1)) return Approach(drop->Position());
  const std::optional<Vec3> goal = WayOn(hero);
  if (goal && Distance(*goal, hero.Position()) > 0.7f) return Approach(*goal);
  Rest();
}

void Bot::Fight(HeroPlayer& hero, const GameActor& enemy) {
  if (hero.Final(StringConst::Mana) >= kUltimateMana && hero.Target && driver.IsSteering() && !hero.isCastingSkill) {
    // A drag before the action point would cancel the cast.
    Rest();
    return driver.Wait(0.45f);
  }
  // A range of 4 gives a reach of 2.8; very short and very long ranges are held to 1.5 and 5.5.
  const float reach = std::clamp(WeaponRange() * 0.7f, 1.5f, 5.5f);
  if (Distance(hero.Position(), enemy.Position()) > reach + 1.5f) return Approach(enemy.Position());
  Vec3 best{0.f};
  float bestScore = -kInfinity;
  // Tries twelve directions. Ground is checked half a unit beyond the place that is scored, so the
  // hero does not choose a spot right at an edge. Among equal scores the first direction stays.
  for (int turn = 0; turn < 360; turn += 30) {
    const Vec3 way = Yaw(static_cast<float>(turn)) * kForward, place = hero.Position() + way * 2.f;
    if (!driver.GetScene().Get<Navigation>().SamplePosition(hero.Position() + way * 2.5f, 0.3f)) continue;
    const float score = Safety(place, enemy, reach);
    if (score > bestScore) std::tie(best, bestScore) = std::pair(way, score);
  }
  driver.Steer({best.x, best.z});
}

// The order is the priority: a portal home, an exit that can be walked to, a living elite, the
// nearest reachable foe at any distance, and last the end marker. Nothing is returned when none of
// them exists.
std::optional<Vec3> Bot::WayOn(const HeroPlayer& hero) {
  if (const auto* portal = driver.GetScene().FindComponent<ReturnHomePortal>()) return portal->Position();
  const LevelReferences& places = *LevelReferences::instance;
  if (places.exitPoint && WalkingDistance(driver.GetScene(), hero.Position(), places.exitPoint->Position()) < kInfinity) {
    return places.exitPoint->Position();
  }
  // A jailer's spikes can bar the road; he must be shot over them.
  for (const GameActor* actor : GameActorContainer::AllGameActors) {
    const auto* enemy = dynamic_cast<const Enemy*>(actor);
    if (enemy && enemy->IsElite && IsFoe(*enemy) && !IsIn(givenUp, actor)) return enemy->Position();
  }
  if (const GameActor* foe = NearestFoe(hero, kInfinity, givenUp)) return foe->Position();
  if (places.endPointMarker) return places.endPointMarker->Position();
  return std::nullopt;
}

void Bot::Approach(Vec3 goal) {
  const Vec3 here = HeroPlayer::instance->Position();
  NavMeshPath path;
  driver.GetScene().Get<Navigation>().CalculatePath(here, goal, path);
  // Skips corners the hero is practically standing on, such as the path's own start, which would
  // give no usable direction.
  const auto corner = std::ranges::find_if(path.corners, [&](Vec3 point) { return Length(Flat(point - here)) > 0.3f; });
  if (corner == path.corners.end()) return Rest();
  const Vec3 way = Normalized(Flat(*corner - here));
  driver.Steer({way.x, way.z});
}

void Bot::Rest() {
  // Without a finger down there is nothing to lift and no frame is spent. Otherwise one frame
  // runs, so that the game sees the release before the next gesture.
  if (!driver.IsSteering()) return;
  driver.Release();
  driver.Frames(1);
}

}  // namespace grimvale
