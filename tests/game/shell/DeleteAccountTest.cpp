/*
 * Holds the delete button on a spawned view, then renames the player, and checks the store. After
 * a successful deletion the late rename must leave nothing behind; after a refused one it must be
 * stored as usual.
 */
#include "engine/ui/Text.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/interface/widgets/PressAndHoldButton.h"
#include "support/GameFixture.h"

namespace grimvale {
namespace {

class Deletion : public GameFixture {
 protected:
  Deletion() { PlayerSaveData::NewSave()->Store(); }

  /// Holds the button until it acts, then writes to the save as a tick would.
  void DeleteAndWrite() {
    // No release follows, so the button stays held through the 3.5 seconds run next.
    static_cast<IPointerHandler&>(*view.GetComponentInChildren<PressAndHoldButton>()).PointerDown({});
    RunFor(3.5f);
    PlayerSaveData::GetPlayerSaveData()->SetName("Late");
    RunFor(1);
  }

  GameObject& view =
      Spawn(R"({"children": {"Progress": {"extends": "Paragraph"}, "Delete": {"extends": "HoldButton", "DeleteAccount":
      {"replaces": "PressAndHoldButton", "databaseSetting": "CloudDatabaseSetting", "debugMessage": "Progress"}}}})");
};

TEST_F(Deletion, NothingIsWrittenBackAfterIt) {
  DeleteAndWrite();
  EXPECT_TRUE(scene.IsQuitRequested());
  // The rename came after the hold, so a null tree shows that neither the old save nor the late
  // name is there.
  EXPECT_TRUE(StoredTree().IsNull());
}

TEST_F(Deletion, ARefusalKeepsTheSaveAndWritingResumes) {
  SaveHandler::SetUSERGUID(std::string(5000, 'x'));  // Too long for an address.
  DeleteAndWrite();
  EXPECT_EQ(std::exchange(log.errors, {}).size(), 1u);
  EXPECT_EQ(view.FindChild("Progress")->GetComponent<Text>()->GetText(), "Failed to delete user data.");
  EXPECT_FALSE(scene.IsQuitRequested());
  EXPECT_EQ(StoredTree("PlayerSave/Player/playerName").AsString(), "Late");
}

}  // namespace
}  // namespace grimvale
