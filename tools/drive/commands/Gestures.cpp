/*
 * Plays finger, joystick and key input from a script. Commands read their words from left to
 * right, turn names into screen points through the driver, and act there. The finger outlives a
 * command: after press, or steer with hold, it stays down for later commands until something
 * releases it. A wait that runs out, a missing focus or an unknown key throws DriveError.
 */
#include "drive/Command.h"
#include "engine/ui/input/Input.h"

namespace grimvale {

DRIVE_COMMAND(wait, "SECONDS") { driver.Wait(words.Number()); }

DRIVE_COMMAND(until, "[no] NAME: runs frames until it shows, or no longer does; gives up after 30 s") {
  const bool gone = words.Take("no");
  const std::string name = words.Rest();
  // The test compares emptiness with gone, so one lambda serves both forms: plain NAME waits for a
  // non-empty list, "no NAME" for an empty one.
  if (!driver.Until([&] { return driver.FindAll(name).empty() == gone; })) throw DriveError("it did not happen in 30 s");
}

DRIVE_COMMAND(tap, "NAME, or: at X Y, or: word WORDS, for words inside a shown text") {
  if (words.Take("at")) return driver.Tap({words.Number(), words.Number()});
  driver.Tap(words.Take("word") ? driver.WordPoint(words.Rest()) : driver.PressPoint(words.Rest()));
}

DRIVE_COMMAND(hold, "NAME SECONDS") {
  // Taken in a statement of its own because function arguments have no fixed order of evaluation,
  // and NAME must be read before SECONDS.
  const Vec2 point = driver.PressPoint(words.Text());
  driver.Tap(point, words.Number());
}

DRIVE_COMMAND(drag, "NAME NAME, or NAME X Y: onto the other, or by that far to the right and up") {
  const Vec2 from = driver.PressPoint(words.Text());
  const std::string second = words.Text();
  // With no third word, second is a name. Otherwise it is parsed again as X: from (100, 200), "40
  // -10" ends at (140, 190).
  driver.Drag(from, words.IsEmpty() ? driver.Find(second).centre : from + Vec2(Words(second).Number(), words.Number()));
}

DRIVE_COMMAND(press, "NAME: puts the finger down and leaves it there") {
  driver.Press(driver.PressPoint(words.Rest()));
  driver.Frames(2);
}

DRIVE_COMMAND(move, "NAME, or: to X Y; moves the finger there") {
  driver.Move(words.Take("to") ? Vec2{words.Number(), words.Number()} : driver.Find(words.Rest()).centre);
  driver.Frames(2);
}

DRIVE_COMMAND(lift, "lifts the finger") {
  driver.Release();
  driver.Frames(2);
}

DRIVE_COMMAND(steer, "X Y SECONDS [hold]: drags the joystick, then lifts the finger unless told to hold") {
  driver.Steer({words.Number(), words.Number()});
  driver.Wait(words.Number());
  if (!words.Take("hold")) driver.Release();
  driver.Frames(1);
}

DRIVE_COMMAND(type, "TEXT: types into the field that has the focus") {
  Input& input = driver.GetScene().Get<Input>();
  if (!input.Focus()) throw DriveError("no text field has the focus");
  input.TypeText(words.Rest());
  driver.Frames(2);
}

DRIVE_COMMAND(key, "Enter|Backspace|Delete|Left|Right|Home|End [TIMES]") {
  const std::optional<Key> key = ParseEnum<Key>(words.Text());
  if (!key) throw DriveError("there is no such key");
  // TIMES defaults to 1; zero or a negative number presses nothing.
  for (int times = words.IsEmpty() ? 1 : words.Integer(); times > 0; times--) {
    driver.GetScene().Get<Input>().PressKey(*key);
    driver.GetScene().Get<Input>().ReleaseKey(*key);
  }
  driver.Frames(2);
}

DRIVE_COMMAND(back, "presses the back key") { driver.Back(); }

}  // namespace grimvale
