/*
 * Types a line of speech into a box one character at a time, and has a townsman pick such lines at
 * random. He makes his own box when he is enabled, points it at himself and destroys it when he is
 * disabled. Every talk restarts both the ten-second wait and the typing.
 */
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "game/interface/anchoring/ScreenSpaceUIElement.h"
#include "game/interface/text/StringExtension.h"

namespace grimvale {

/// A speech box that types its line out.
class NPCDialogueBox : public ScreenSpaceUIElement {
 public:
  static void Describe(Schema<NPCDialogueBox>& schema) {
    schema.Extends<ScreenSpaceUIElement>();
    schema.Field("dialogueText", &NPCDialogueBox::dialogueText);
    schema.Field("typingSpeed", &NPCDialogueBox::typingSpeed);
  }

  void BindMessage(std::string message) {
    dialogueText->SetText("");
    // Ends a line that is still being typed. Otherwise two routines would write to the same text
    // in turn.
    StopAllRoutines();
    StartRoutine(Type(std::move(message)));
  }

 private:
  Routine Type(std::string message) {
    // NextCharacter moves `typed` past a whole UTF-8 character, so the prefix never ends inside
    // one: "é!" is shown at 2 bytes and then at 3. An empty message leaves the box blank.
    for (size_t typed = 0; typed < message.size();) {
      NextCharacter(message, typed);
      dialogueText->SetText(message.substr(0, typed));
      co_await Seconds{typingSpeed};
    }
  }

  Ref<Text> dialogueText;
  /// Seconds for each character.
  float typingSpeed = 0.05f;
};

/// A townsman who says one of his four lines every ten seconds.
class NPC : public Component {
 public:
  static void Describe(Schema<NPC>& schema) {
    schema.Field("dialogueBoxPrefab", &NPC::dialogueBoxPrefab);
    schema.Field("npcName", &NPC::npcName);
    schema.Field("offset", &NPC::offset);
  }

  void Talk() {
    lastTalkedTime = Now();
    // The upper bound is exclusive. The same line may come up twice running.
    clonedDialogueBox->BindMessage(StringExtension::Translate(fmt::format("Dialogue/{}{}", npcName, Rng().Range(1, 5))));
  }

 private:
  void Enabled() override {
    clonedDialogueBox = &GetScene().Instantiate(*dialogueBoxPrefab);
    clonedDialogueBox->SetTarget(&Object());
    clonedDialogueBox->SetOffset(offset);
    Talk();
  }

  void Disabled() override {
    if (clonedDialogueBox) clonedDialogueBox->Object().Destroy();
  }

  void Update() override {
    if (Now() - lastTalkedTime > 10.f) Talk();
  }

  Ref<NPCDialogueBox> dialogueBoxPrefab, clonedDialogueBox;
  /// His lines are the terms "Dialogue/<npcName>1" to 4.
  std::string npcName;
  Vec3 offset{0.f};
  float lastTalkedTime = 0;
};

REGISTER_CLASS(NPCDialogueBox);
REGISTER_CLASS(NPC);

}  // namespace grimvale
