#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/services/analytics/GARecordSaveData.h"
#include "support/GameFixture.h"

namespace grimvale {
namespace {

using backend::Operation;

/// The parameter is the number of frames between the press and the outage.
struct BindingCut : GameFixture, testing::WithParamInterface<int> {
  static Json TreeOf(const std::string& guid) {
    return Json::Parse(Server().Operate({Operation::Read, {"saves", "users/" + guid}}));
  }

  /// Runs frames, each of which stores a record of its own.
  void Play(int frames) {
    for (; frames > 0; frames--) {
      const auto record = std::make_shared<GARecordSaveData>();
      record->KEY = std::to_string(written++);
      record->Store();
      Frames(1);
    }
  }

  size_t written = 0;
};

TEST_P(BindingCut, KeepsTheSaveAndEveryWriteAndLeavesNoEmptyAccount) {
  Cloud::Get().StoreIdentifier(kPlayerId);
  PlayerSaveData::NewSave()->Store();
  GameObject& panel = scene.Instantiate("AccountBindPanel");
  Play(3);
  for (TextField* field : panel.GetComponentsInChildren<TextField>()) field->SetText("ann@example.org");
  panel.GetComponentsInChildren<Button>().at(0)->onClick.Raise();
  Play(GetParam());
  Server().SetReachable(false);
  Play(5);
  // This is what the next start would find, were the game to end now.
  EXPECT_TRUE(TreeOf(Cloud::Get().StoredIdentifier()).Find("PlayerSave"));

  // Back in touch at the next try, a few seconds on.
  Server().SetReachable(true);
  Play(60 * 11);
  const std::string guid = Cloud::Get().StoredIdentifier();
  const bool bound = guid != kPlayerId;
  const Json tree = TreeOf(guid);
  EXPECT_EQ(tree.At("GARecords").Members().size(), written);
  EXPECT_EQ(tree.At("PlayerSave").At("Player").At("Email").AsString(), bound ? "ann@example.org" : "");
  EXPECT_EQ(TreeOf(kPlayerId).IsNull(), bound);
  if (!bound) {
    EXPECT_NO_THROW(Server().Operate({.operation = Operation::CreateAccount, .email = "ann@example.org", .password = "secret"}));
  }
  EXPECT_EQ(TakeErrors().empty(), bound);
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, BindingCut, testing::Range(0, 5));

}  // namespace
}  // namespace grimvale
