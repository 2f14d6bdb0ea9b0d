/*
 * Fills one leaderboard row from an entry, then fetches that player's save for the name and
 * portrait. SetUp writes what the entry itself holds and starts the load, TryLoadPlayerData reads
 * the save through a gateway of its own, and SetView puts the result on screen. A row can be set
 * up again or destroyed while a load is under way, so the guid of the stored entry decides whether
 * a result still belongs to it. SetRank has to follow SetUp, which blanks the rank.
 */
#include "game/services/leaderboard/LeaderboardPanel.h"

#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/services/clock/GameTimeUtlity.h"
#include "game/services/saves/CloudDatabaseSetting.h"
#include "game/services/saves/CloudRelatedDataHandler.h"
#include "game/services/saves/CloudSaveManager.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {
namespace {

// SelectedHero is an index into this list, so the order matters.
constexpr std::array kPortraits{"Hero_Gunslinger", "Hero_Berserker", "Hero_IceMage", "Hero_Druid", "Hero_ShieldHero"};
/// The start of the year 10000. Other players' times are whatever they chose to send.
constexpr int64_t kLatestTime = 253'402'300'800'000;

/// A name can be anything too. This is one line of it, cut between two characters, that is cheap to lay out.
std::string ShortLine(std::string name) {
  // The cut backs up while the first byte to go continues a UTF-8 character. With 63 letters and
  // then a two-byte character, byte 64 is a continuation, so the length drops to 63 and the whole
  // character goes. At the full length name[length] is the terminating zero, which stops the loop.
  size_t length = std::min<size_t>(name.size(), 64);
  while (length > 0 && (name[length] & 0xC0) == 0x80) length--;
  name.resize(length);
  // Taking the byte as unsigned keeps the bytes of multi-byte characters, negative where char is
  // signed, from counting as control characters.
  std::ranges::replace_if(name, [](unsigned char c) { return c < ' '; }, ' ');
  return name;
}

}  // namespace

REGISTER_CLASS(LeaderboardPanel);

void LeaderboardPanel::Describe(Schema<LeaderboardPanel>& schema) {
  schema.Field("playerGUIDText", &LeaderboardPanel::playerGUIDText);
  schema.Field("playerNameText", &LeaderboardPanel::playerNameText);
  schema.Field("scoreText", &LeaderboardPanel::scoreText);
  schema.Field("rankText", &LeaderboardPanel::rankText);
  schema.Field("completeTimeText", &LeaderboardPanel::completeTimeText);
  schema.Field("youFrameRoot", &LeaderboardPanel::youFrameRoot);
  schema.Field("isTestServerIcon", &LeaderboardPanel::isTestServerIcon);
  schema.Field("heroPortrait", &LeaderboardPanel::heroPortrait);
  schema.Field("cloudDatabaseSetting", &LeaderboardPanel::cloudDatabaseSetting);
}

void LeaderboardPanel::SetUp(const LeaderboardManager::LeaderboardPlayerInfo& entry) {
  // Stored before the load starts, because the load compares its guid with this one.
  leaderboardPlayerInfo = entry;
  nameLoaded = false;
  playerGUIDText->SetText(entry.guid);
  loading = TryLoadFromLiveServer(entry.guid);
  scoreText->SetText(fmt::format("Tier {}", entry.value));
  rankText->SetText("");
  const bool possible = entry.completeTime >= 0 && entry.completeTime < kLatestTime;
  completeTimeText->SetText(possible ? GameTimeUtlity::MillisecondToDateString(entry.completeTime) : "");
  youFrameRoot->SetActive(entry.guid == SaveHandler::Instance()->UserGuid());
}

void LeaderboardPanel::SetRank(int rank) {
  LogInfo("SET RANK");
  rankText->SetText(std::to_string(rank + 1));
}

Task<bool> LeaderboardPanel::TryLoadFromLiveServer(std::string guid) {
  return TryLoadPlayerData(std::move(guid), cloudDatabaseSetting ? cloudDatabaseSetting->databaseURL : "");
}

// A failed first try hides the panel; SetView shows it again if the test database has the player.
Task<bool> LeaderboardPanel::TryLoadFromBothServers(std::string guid) {
  if (co_await TryLoadFromLiveServer(guid)) co_return true;
  LogInfo("Player {} not found in production DB, trying test DB", guid);
  co_return cloudDatabaseSetting&& co_await TryLoadPlayerData(guid, cloudDatabaseSetting->testDatabaseURL);
}

Task<bool> LeaderboardPanel::TryLoadPlayerData(std::string guid, std::string address) {
  // Asked after the wait: by then the panel may be gone or set up for another player, and its
  // widgets must be left alone.
  const auto isStale = [&] { return Object().IsDestroyed() || leaderboardPlayerInfo.guid != guid; };
  if (!cloudDatabaseSetting) {
    LogError("cloudDatabaseSetting is null for GUID: {}", guid);
  } else {
    try {
      const auto gateway = std::make_shared<CloudSaveManager>();
      gateway->InitializeWithCustomUrl(guid, address);
      CloudRelatedDataHandler<PlayerSaveData> handler;
      co_await handler.LoadData(gateway, {});
      if (isStale()) co_return false;
      if (const auto player = handler.GetWithKey(PlayerSaveData::keyRef)) {
        SetView(static_cast<PlayerSaveData&>(*player), guid, address == cloudDatabaseSetting->testDatabaseURL);
        co_return true;
      }
      LogWarning("PlayerSaveData is null for GUID: {}, key: Player", guid);
    } catch (const std::exception& error) {
      LogError("Error loading from {} for GUID: {}: {}", address, guid, error.what());
    }
  }
  // Reached without a setting, without a record and after an error. A stale load must not hide a
  // row that now belongs to someone else.
  if (!isStale()) Object().SetActive(false);
  co_return false;
}

void LeaderboardPanel::SetView(const PlayerSaveData& player, const std::string& guid, bool isTestServer) {
  // A blacklisted player is hidden from everyone but themselves.
  nameLoaded = !player.isBlackListed || guid == SaveHandler::Instance()->UserGuid();
  Object().SetActive(nameLoaded);
  if (!nameLoaded) return;
  playerNameText->SetText(ShortLine(player.playerName));
  // The index comes from another player's save; one outside the list leaves the portrait as it
  // was.
  if (player.SelectedHero >= 0 && player.SelectedHero < std::ssize(kPortraits)) {
    heroPortrait->SetSprite(GetScene().GetAssets().Find<Sprite>(kPortraits[player.SelectedHero]));
  }
  isTestServerIcon->SetActive(isTestServer);
}

}  // namespace grimvale
