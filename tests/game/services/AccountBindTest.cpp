#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/services/analytics/GARecordSaveData.h"
#include "support/GameFixture.h"

namespace grimvale {
namespace {

using backend::Operation;

/// A player with a save of his own opens the bind panel.
GameObject& OpenBindPanel(Scene& scene, const std::string& player) {
  Cloud::Get().StoreIdentifier(player);
  PlayerSaveData::NewSave()->Store();
  return scene.Instantiate("AccountBindPanel");
}

/// Fills in the panel's fields and presses its bind button.
Button& AskToBind(GameObject& panel) {
  for (TextField* field : panel.GetComponentsInChildren<TextField>()) field->SetText("ann@example.org");
  Button& bind = *panel.GetComponentsInChildren<Button>().at(0);
  bind.onClick.Raise();
  return bind;
}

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
  GameObject& panel = OpenBindPanel(scene, kPlayerId);
  Play(3);
  AskToBind(panel);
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

/// A service whose account replies lack what the game reads from them.
class GarbledAccounts : public backend::Client {
 public:
  explicit GarbledAccounts(std::unique_ptr<backend::Client> inner) : inner(std::move(inner)) {}
  void Send(backend::Request request, Callback onReply) override {
    if (request.operation != Operation::CreateAccount) return inner->Send(std::move(request), std::move(onReply));
    inner->Send(std::move(request), [onReply](const backend::Reply& reply) { onReply({reply.status, "{}", reply.token}); });
  }
  void Pump() override { inner->Pump(); }
  void EndFrame(double seconds) override { inner->EndFrame(seconds); }
  bool Flush() override { return inner->Flush(); }
  const std::string& Outage() const override { return inner->Outage(); }
  std::optional<backend::StoreFault> OutageFault() const override { return inner->OutageFault(); }
  bool IsSignedOut() const override { return inner->IsSignedOut(); }

 private:
  std::unique_ptr<backend::Client> inner;
};

struct GarbledBinding : GameFixture {
  GarbledBinding()
      : GameFixture(
            [this] {
              Cloud::Get().Connect(std::make_unique<GarbledAccounts>(std::make_unique<backend::EmbeddedClient>(
                                       backend::EmbeddedSettings{dataFolder.path, kStartTime})),
                                   dataFolder.path);
            },
            kPlayerId) {}
};

// Whatever goes wrong once the account is asked for, the panel can be used again and the save stays where it was.
TEST_F(GarbledBinding, AReplyThatCannotBeReadEndsAsAnUnexpectedErrorAndFreesThePanel) {
  GameObject& panel = OpenBindPanel(scene, kPlayerId);
  Frames(2);
  Button& bind = AskToBind(panel);
  Frames(30);
  EXPECT_TRUE(bind.IsInteractable());
  EXPECT_EQ(Cloud::Get().StoredIdentifier(), kPlayerId);
  EXPECT_EQ(PlayerSaveData::GetPlayerSaveData()->Email, "");
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_THAT(errors[0], testing::StartsWith("Account bind unexpected error: "));
}

}  // namespace
}  // namespace grimvale
