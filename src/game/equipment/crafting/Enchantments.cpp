// Each enchantment changes the piece before the base spends its potential, which stores it and announces the change.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Schema.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/equipment/crafting/EnchantButton.h"
#include "game/equipment/crafting/TetrisEquipmentCard_DetailView_Enhant.h"

namespace grimvale {
namespace {

// The ceiling of rolledValue. An affix that has reached it is no longer a candidate for
// improvement.
constexpr int kPerfectRoll = 100;

// The list must not be empty, as there would be no index to draw. The result is the piece's own
// affix and not a copy, so writing to it changes the piece.
AffixSave& AnyOf(const std::vector<AffixSave*>& affixes) { return *affixes[Rng().Index(affixes.size())]; }

}  // namespace

/// Turns one unlocked explicit affix into another.
class EnchantButton_RandomizeAnAffix : public EnchantButton {
  bool CanEnchant(bool playHint) override {
    // The second condition is a trial search for a replacement. It runs here because InvokeEnchant
    // asks before it takes the payment.
    return EnchantButton::CanEnchant(playHint) && Require(Piece().CanRandomize(), playHint, "All explicit affixes are locked.") &&
           Require(Piece().GetNewExplicitAffix(Piece().GetData()), playHint, "No valid affix at current tier.");
  }

  void EnchantSuccess() override {
    AffixSave& affix = AnyOf(Piece().GetNotLockedExplicitAffixes());
    // Copied before the roll, which replaces the key in the same affix, so that the log can name
    // both.
    const std::string oldKey = affix.Key;
    if (!Require(Piece().RollNewExplicitAffix(Piece().GetData(), &affix), true, "No valid affix at current tier.")) return;
    LogInfo("Randomized Old affix Key from:{} to New Key:{}", oldKey, affix.Key);
    EnchantButton::EnchantSuccess();
    // The base has refreshed the view by now, so the punch plays on the line that shows the new
    // affix.
    enchantView->PunchText(affix);
  }
};

/// Makes a common piece magical.
class EnchantButton_ConvertToMagic : public EnchantButton {
  bool CanEnchant(bool playHint) override {
    return EnchantButton::CanEnchant(playHint) &&
           Require(Piece().CanConvertToMagic(), playHint, "Cannot convert to Magic rarity.");
  }

  void EnchantSuccess() override {
    // Rarity 1 is magic. The view takes the cap of its potential bar from the rarity, so the
    // refresh inside the base call already uses the new cap.
    Piece().ConvertToRarity(1);
    EnchantButton::EnchantSuccess();
  }
};

/// Makes a magical piece rare.
class EnchantButton_ConvertToRare : public EnchantButton {
  bool CanEnchant(bool playHint) override {
    // The base conditions come first, so a broken piece or a lack of gold is reported before the
    // rarity is looked at.
    return EnchantButton::CanEnchant(playHint) && Require(Piece().CanConvertToRare(), playHint, "Cannot convert to Rare rarity.");
  }

  void EnchantSuccess() override {
    Piece().ConvertToRarity(2);
    EnchantButton::EnchantSuccess();
  }
};

/// Moves the piece's one lock to another explicit affix.
class EnchantButton_LockAnAffix : public EnchantButton {
  bool CanEnchant(bool playHint) override {
    return EnchantButton::CanEnchant(playHint) && Require(Piece().CanLock(), playHint, "No More Affixes to be locked");
  }

  void EnchantSuccess() override {
    // Gathered before the unlocking below, so that the affix locked now is left out: with A locked
    // out of A, B and C, the lock moves to B or C.
    std::vector<AffixSave*> candidates = Piece().GetNotLockedExplicitAffixes();
    // When no affix is free, the candidates are all but the first: with A, B and C locked, B or C
    // keeps its lock.
    if (candidates.empty()) {
      candidates = Piece().GetExplicitAffixes();
      candidates.erase(candidates.begin());
    }
    Piece().UnlockAllExplicitAffixes();
    AnyOf(candidates).isLocked = true;
    EnchantButton::EnchantSuccess();
  }
};

/// Raises one explicit roll by 10 to 19.
class EnchantButton_ImproveAnAffix : public EnchantButton {
  // Shared by the check and the change, so that the affix is drawn by the same rule that allowed
  // the purchase.
  std::vector<AffixSave*> Imperfect() const {
    std::vector<AffixSave*> affixes = Piece().GetExplicitAffixes();
    std::erase_if(affixes, [](const AffixSave* affix) { return affix->rolledValue >= kPerfectRoll; });
    return affixes;
  }

  bool CanEnchant(bool playHint) override {
    return EnchantButton::CanEnchant(playHint) &&
           Require(!Imperfect().empty(), playHint, "All explicit affixes are already perfected.");
  }

  void EnchantSuccess() override {
    AffixSave& affix = AnyOf(Imperfect());
    // The upper bound of Range is excluded, so the gain is 10 to 19. A roll of 95 that gains 17
    // would be 112 and is held at 100.
    affix.rolledValue = std::clamp(affix.rolledValue + Rng().Range(10, 20), 0, kPerfectRoll);
    EnchantButton::EnchantSuccess();
    enchantView->PunchText(affix);
  }
};

/// Raises the piece by one tier.
class EnchantButton_TierUp : public EnchantButton {
  bool CanEnchant(bool playHint) override {
    return EnchantButton::CanEnchant(playHint) && Require(Piece().CanTierUp(), playHint, "Cannot tier up further.");
  }

  void EnchantSuccess() override {
    Piece().TierUp();
    EnchantButton::EnchantSuccess();
  }
};

// The view needs none of these types by name: it finds them as EnchantButton components under its
// container and reaches them through the virtual methods.
REGISTER_CLASS(EnchantButton_RandomizeAnAffix);
REGISTER_CLASS(EnchantButton_ConvertToMagic);
REGISTER_CLASS(EnchantButton_ConvertToRare);
REGISTER_CLASS(EnchantButton_LockAnAffix);
REGISTER_CLASS(EnchantButton_ImproveAnAffix);
REGISTER_CLASS(EnchantButton_TierUp);

}  // namespace grimvale
