// Buying, selling, merging, enchanting and looting, with a ledger of every state that the save passes through. A run that is
// killed at any moment must start again on the last state of its ledger, and no purchase may reach the save in halves.
#include <fstream>
#include <map>
#include <random>

#include "common/Bot.h"
#include "common/SaveAudit.h"
#include "drive/Command.h"
#include "engine/ui/Screen.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/RuneSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/equipment/inventory/InventoryControllerBase.h"
#include "game/progression/items/ItemSystem.h"
#include "game/services/Cloud.h"
#include "game/services/saves/SaveHandler.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {
namespace {

constexpr const char* kLedgerName = "errands.ledger";
/// What a purchase can change. Wallets that the clock refills by itself are left out, and so is the mark that viewing clears.
constexpr std::string_view kHoldings[] = {"Currency", "TetrisEquipments", "ShopEquipments", "Runes", "UniqueEquipments"};
constexpr std::string_view kRefilled[] = {"Stamina", "MagicFind", "DungeonKey", "Shard"};
constexpr std::string_view kEnchantments[] = {"LevelUp",   "MakeMagical", "MakeRare", "Reroll",
                                              "LockAffix", "Improve",     "RaiseTier"};

/// The holdings of a saved tree, as one text that is equal for equal holdings.
std::string Holdings(const Json& tree) {
  std::string text;
  for (const std::string_view category : kHoldings) {
    const Json* records = tree.IsObject() ? tree.Find(category) : nullptr;
    if (!records || !records->IsObject()) continue;
    std::vector<std::pair<std::string, std::string>> sorted;
    for (const auto& [key, record] : records->Members()) {
      if (category == "Currency" && std::ranges::count(kRefilled, key) > 0) continue;
      Json kept = record;
      if (kept.IsObject()) kept.Erase("isNew");
      sorted.emplace_back(key, kept.Dump());
    }
    std::ranges::sort(sorted);
    text += std::string(category) + "{";
    for (const auto& [key, record] : sorted) text += key + ":" + record + ",";
    text += "}";
  }
  return text;
}

std::string Fingerprint(const std::string& holdings) { return fmt::format("{:016x}", std::hash<std::string>()(holdings)); }

/// Lines of "launch", "errand N KIND" and "state FINGERPRINT", appended as they happen. A killed process loses no written
/// line: the kernel keeps it.
class Ledger {
 public:
  explicit Ledger(Path file) : file(std::move(file)) {}

  void Append(const std::string& line) const {
    std::ofstream out(file, std::ios::app);
    out << line << '\n';
    if (!out.flush()) throw DriveError("the ledger cannot be written");
  }

  struct Reading {
    std::string lastState;
    /// What the last launch was doing when it ended: an errand's kind, or "start-up".
    std::string lastDoing = "start-up";
    int errands = 0;
  };

  Reading Read() const {
    Reading reading;
    for (const std::string& line : Split(ReadFile(file).value_or(""), '\n')) {
      Words words(line);
      if (words.Take("launch")) reading.lastDoing = "start-up";
      if (words.Take("errand")) {
        reading.errands = words.Integer();
        reading.lastDoing = words.Text();
      }
      if (words.Take("state")) reading.lastState = words.Text();
    }
    return reading;
  }

 private:
  Path file;
};

Path LedgerFile() { return Cloud::Get().DataFolder() / kLedgerName; }

class Errands {
 public:
  Errands(Driver& driver, int seed) : driver(driver), chance(static_cast<unsigned>(seed)), ledger(LedgerFile()) {
    numbered = ledger.Read().errands;
  }

  ~Errands() { driver.afterFrame.erase("errands"); }

  /// Records each state that the save reaches, from now on.
  void Watch() {
    Observe();
    driver.afterFrame["errands"] = [this] { Observe(); };
  }

  void RunOne() {
    static constexpr std::pair<int, void (Errands::*)()> kMix[] = {
        {20, &Errands::Buy},     {10, &Errands::Chest}, {10, &Errands::Sell}, {20, &Errands::Merge},
        {20, &Errands::Enchant}, {10, &Errands::Runes}, {10, &Errands::Loot}};
    Stock();
    int roll = static_cast<int>(Below(100));
    for (const auto& [weight, errand] : kMix) {
      if ((roll -= weight) < 0) return (this->*errand)();
    }
  }

  int Count() const { return numbered; }

 private:
  size_t Below(size_t bound) { return chance() % bound; }

  void Begin(std::string_view kind) {
    ledger.Append(fmt::format("errand {} {}", ++numbered, kind));
    Home();
  }

  void Observe() {
    const std::string now = Fingerprint(Holdings(driver.Saves()));
    if (now == state) return;
    state = now;
    states++;
    ledger.Append("state " + state);
  }

  /// The gesture that pays and delivers: the save must go from one whole state to the next in one step.
  void Deed(std::string_view kind, const std::function<void()>& gesture) {
    const int before = states;
    gesture();
    driver.Wait(0.5f);
    if (states - before > 1) throw DriveError(fmt::format("{} reached the save in {} steps", kind, states - before));
  }

  bool Shows(std::string_view name) { return !driver.FindAll(name).empty(); }

  /// Taps it once it shows, when nothing covers it.
  bool TapWhenShown(std::string_view name, float patience = 2) {
    if (!driver.Until([&] { return Shows(name); }, patience)) return false;
    try {
      driver.Tap(driver.PressPoint(name));
    } catch (const DriveError&) {
      return false;
    }
    return true;
  }

  /// Back to the home's field, whatever is open.
  void Home() {
    for (int presses = 0; presses < 10 && !(LevelManager::instance->MapIsReady && driver.FreeJoystickPoint()); presses++) {
      driver.Back();
      driver.Wait(0.3f);
    }
    if (LevelManager::CurrentArea()->Key != "Home_0") driver.BuildArea("Home_0");
  }

  /// Wallets, runes and pieces to work with, given as the driver gives them. This too is an errand that can be killed.
  void Stock() {
    const bool poor = CurrencySaveData::GetCurrencySave(CurrencyType::Gold)->amount < 200'000 ||
                      CurrencySaveData::GetCurrencySave(CurrencyType::Gem)->amount < 1'000;
    const bool noTriple = !MergeablePiece();
    const bool fewRunes = RuneSaveData::GetOrCreateRuneSaveData(0)->amount < 3;
    if (!poor && !noTriple && !fewRunes) return;
    Begin("stocking");
    if (poor) {
      CurrencySaveData::GetCurrencySave(CurrencyType::Gold)->ChangeAmount(1'000'000);
      CurrencySaveData::GetCurrencySave(CurrencyType::Gem)->ChangeAmount(5'000);
      for (const CurrencyType material :
           {CurrencyType::SmithingStone, CurrencyType::Enchant_RandomizeAffix, CurrencyType::Enchant_ConvertToMagic,
            CurrencyType::Enchant_ConvertToRare, CurrencyType::Enchant_LockAnAffix, CurrencyType::Enchant_ImproveAnAffix,
            CurrencyType::Enchant_TierUpEquipment})
        CurrencySaveData::GetCurrencySave(material)->ChangeAmount(20);
    }
    if (noTriple && !InventoryControllerBase::TetrisInventoryIsFull()) {
      const int id = ItemSystem::GetNonLegendaryEquipmentID();
      for (int i = 0; i < 3; i++) ItemSystem::GetNewEquipment(id, 0, 0, 1, true, true);
    }
    if (fewRunes) RuneSaveData::GetOrCreateRuneSaveData(0)->ChangeAmount(9);
    driver.Frames(2);
  }

  static bool MergeablePiece() {
    std::map<std::pair<int, int>, int> groups;
    for (const auto& piece : SaveHandler::Instance()->GetAll<TetrisEquipmentSaveData>()) {
      if (++groups[{piece->id, piece->tier}] >= 3) return true;
    }
    return false;
  }

  void Buy() {
    Begin("buying");
    if (!TapWhenShown("MarketButton") || !driver.Until([&] { return Shows("OfferCard"); }, 5)) return;
    const size_t offers = driver.FindAll("OfferCard").size();
    if (offers == 0) return;
    driver.Wait(0.4f);
    if (!TapWhenShown(fmt::format("OfferCard[{}]", Below(offers))) || !driver.Until([&] { return Shows("Buy"); }, 3)) return;
    driver.Wait(0.4f);
    Deed("a purchase", [&] { TapWhenShown("Buy"); });
  }

  /// A chest bought with gems, opened card by card.
  void Chest() {
    Begin("chest-buying");
    if (!TapWhenShown("ChestsButton")) return;
    driver.Wait(0.4f);
    Deed("a chest", [&] { TapWhenShown("MagicChest/Buy"); });
    for (int card = 0; card < 6 && !Shows("CollectButton"); card++) {
      driver.Tap(driver.GetScene().Get<Screen>().LogicalSize() * 0.5f);
      driver.Wait(1);
    }
    TapWhenShown("CollectButton", 1);
  }

  void Sell() {
    Begin("selling");
    if (!OpenBagCard()) return;
    Deed("a sale", [&] { TapWhenShown("Sell"); });
  }

  void Enchant() {
    Begin("enchanting");
    if (!OpenBagCard()) return;
    const std::string_view chosen = kEnchantments[Below(std::size(kEnchantments))];
    if (chosen != "LevelUp" && !(TapWhenShown("Details") && TapWhenShown("Enchant"))) return;
    driver.Wait(0.3f);
    Deed("an enchantment", [&] { TapWhenShown(chosen); });
  }

  bool OpenBagCard() {
    if (!TapWhenShown("BagButton")) return false;
    driver.Wait(0.3f);
    const size_t cards = driver.FindAll("BagCard").size();
    if (cards == 0) return false;
    return TapWhenShown(fmt::format("BagCard[{}]", Below(cards)));
  }

  void Merge() {
    Begin("merging");
    if (!TapWhenShown("BagButton") || !TapWhenShown("Merge")) return;
    driver.Wait(0.3f);
    for (int i = 0; i < 3; i++) TapWhenShown(fmt::format("Pieces/MergeCard[{}]", i), 0.5f);
    Deed("a merge", [&] { TapWhenShown("MergeButton"); });
    driver.Wait(2);
    driver.Tap(driver.GetScene().Get<Screen>().LogicalSize() * 0.5f);
    driver.Wait(1);
    TapWhenShown("CollectButton", 1);
  }

  void Runes() {
    Begin("rune-merging");
    if (!TapWhenShown("RunesButton")) return;
    driver.Wait(0.4f);
    Deed("a rune merge", [&] { TapWhenShown(Below(2) ? "Recipe/Merge" : "MergeAll"); });
  }

  void Loot() {
    Begin("looting");
    driver.BuildArea("Forest1");
    Bot(driver).Play(8);
  }

  Driver& driver;
  std::mt19937 chance;
  Ledger ledger;
  int numbered = 0;
  std::string state;
  int states = 0;
};

}  // namespace

DRIVE_COMMAND(
    errands,
    "SECONDS SEED: buys pieces and chests, sells, merges, enchants and loots at random, keeping a ledger in the data folder") {
  const float seconds = words.Number();
  Errands errands(driver, words.Integer());
  Ledger(LedgerFile()).Append("launch");
  errands.Watch();
  const double end = driver.GetScene().time.unscaledElapsed + seconds;
  while (driver.GetScene().time.unscaledElapsed < end) {
    errands.RunOne();
    if (!run.errors.empty()) throw DriveError(fmt::format("errand {}: {}", errands.Count(), run.errors.front()));
  }
}

DRIVE_COMMAND(recovered, "as a launch's first command: fails unless the save holds the last state of the errands' ledger") {
  const Ledger::Reading reading = Ledger(LedgerFile()).Read();
  if (reading.lastState.empty()) return;
  const std::string found = Fingerprint(Holdings(driver.Saves()));
  fmt::print("recovered after {} errands, the last launch ending in {}: {}\n", reading.errands, reading.lastDoing,
             found == reading.lastState ? "as recorded" : "unrecorded");
  // The launch is killed later, and would take the line with it.
  std::fflush(stdout);
  if (found != reading.lastState) throw DriveError(fmt::format("the save holds {}, the ledger {}", found, reading.lastState));
}

}  // namespace grimvale
