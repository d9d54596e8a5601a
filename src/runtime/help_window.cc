/*
 * Shows help in a framed window that scrolls, and a one-line hint at the foot of the screen.
 * ShowHelpWindow gathers the topic's lines, adds a description made from the field's definition,
 * and passes them to ShowTextWindow, which draws, waits and scrolls until some other key comes.
 * That key decides whether the general or the field text opens next, or help ends.
 * ShowFieldHelpLine prints straight onto its row and keeps no copy of the screen.
 */
#include "runtime/help_window.h"

#include <algorithm>
#include <cstdlib>

#include "runtime/drawing.h"
#include "runtime/value_checks.h"

namespace estimating {
namespace {

constexpr std::string_view HELP_CHOICE_PROMPT =
    "Press <1> for general information or <2> for field information.";
constexpr int FIRST_ROW = 3;
// With the frame, 19 lines fill rows 3 to 23 and leave rows 24 and 25 free.
constexpr int MOST_LINES = 19;

std::string DescribeKind(const FieldDefinition& field) {
  const std::string width = std::to_string(field.fieldWidth);
  // Date parts go first, since below they would pass for numbers.
  if (IsDatePart(field.fieldType)) return "Part of a date, two digits.";
  if (field.fieldType == FIELD_TEXT) {
    return Concat("Text, up to ", width, field.fieldWidth == 1 ? " character." : " characters.");
  }
  if (field.decimalsOrHidden == 0) {
    return Concat("A whole number, up to ", width, field.fieldWidth == 1 ? " digit." : " digits.");
  }
  return Concat("A number of up to ", width, " places, with ",
                std::to_string(std::abs(field.decimalsOrHidden)), " decimals.");
}

std::vector<std::string> DescribeField(const FieldDefinition& field) {
  std::string text = Concat(DescribeKind(field), field.required ? " Required." : " May be blank.");
  if (!IsBlank(field.highLimit)) {
    text += Concat(" From ", field.lowLimit, " to ", field.highLimit, ".");
  }
  if (!field.allowedValues.empty()) {
    text += " One of:";
    for (const std::string_view value : PrepareValueList(field)) text += Concat(" ", value);
    text += ".";
  }
  if (!IsBlank(field.defaultValue) && !field.IsEditedByProgram()) {
    text += Concat(" Usually ", Trim(field.defaultValue), ".");
  }
  return WrapText(text, HELP_LINE_WIDTH);
}

std::vector<std::string> TopicOrApology(const HelpFile& help, int helpIndex) {
  std::vector<std::string> lines = help.Topic(helpIndex);
  if (lines.empty()) lines.emplace_back("There is no help on this.");
  return lines;
}

// By how many lines `key` scrolls a window of `height` lines; 0 for any other key.
int ScrollStep(Key key, int height) {
  if (key == Key::UP || key == Key::DOWN) return key == Key::UP ? -1 : 1;
  if (key == Key::PAGE_UP || key == Key::PAGE_DOWN) return key == Key::PAGE_UP ? -height : height;
  return 0;
}

}  // namespace

Key ShowTextWindow(Console& console, const Palette& palette, std::string_view title,
                   const std::vector<std::string>& lines, std::string_view prompt) {
  const ScreenKeeper keeper(console);
  const int count = static_cast<int>(lines.size());
  const int height = std::min(count, MOST_LINES);
  // Centred in the space for 19 lines: 5 lines give a box from row 10 to row 16. The 4 extra
  // columns are the frame and a blank on either side.
  const Box box{FIRST_ROW + (MOST_LINES - height) / 2, 3, HELP_LINE_WIDTH + 4, height + 2};
  console.ShowCursor(false);
  console.SetColours(palette.statusColours);
  console.ClearRow(HINT_ROW);
  console.ClearRow(MESSAGE_ROW);
  ShowCenteredMessage(console, MESSAGE_ROW, prompt);

  for (int top = 0;;) {
    DrawFramedBox(console, palette.frameColours, box);
    console.SetColours(palette.frameColours);
    ShowCenteredMessage(console, box.top, Concat(" ", title, " "));
    ShowCenteredMessage(console, box.Bottom(),
                        top + height < count ? " <PgDn>=More   <Esc>=Close " : " <Esc>=Close ");
    console.SetColours(palette.screenColours);
    for (int line = 0; line < height; ++line) {
      console.PrintAt(box.top + 1 + line, box.left + 2, Left(lines[top + line], HELP_LINE_WIDTH));
    }

    const Key key = console.WaitAnyKey();
    const int step = ScrollStep(key, height);
    if (step == 0) return key;
    // `height` never exceeds `count`, so the upper bound is at least 0 and the lines drawn exist.
    // Of 40 lines, PgDn shows from 19 and then from 21, not 38. Text that fits stays put, and the
    // scrolling keys do not close it.
    top = std::clamp(top + step, 0, count - height);
  }
}

void ShowHelpWindow(Console& console, const Palette& palette, const HelpFile& help, int helpIndex,
                    const FieldDefinition* field) {
  const std::vector<std::string> general = TopicOrApology(help, GENERAL_TOPIC);
  if (!field) {
    ShowTextWindow(console, palette, "Help", general, "");
    return;
  }

  std::vector<std::string> onField = TopicOrApology(help, helpIndex);
  onField.emplace_back();
  for (std::string& line : DescribeField(*field)) onField.push_back(std::move(line));
  // Opens on the field's text. 1 and 2 open a text from its first line, even the one already
  // shown; a key that gives another character ends the loop.
  for (char choice = '2'; choice == '1' || choice == '2';) {
    choice = CharacterOf(ShowTextWindow(console, palette, "Help", choice == '1' ? general : onField,
                                        HELP_CHOICE_PROMPT));
  }
}

void ShowFieldHelpLine(Console& console, const Palette& palette, const HelpFile& help,
                       int helpIndex) {
  console.SetColours(palette.normalColours);
  // Cleared even when there is no topic, or the line of another field would stay.
  console.ClearRow(MESSAGE_ROW);
  const std::vector<std::string> topic = help.Topic(helpIndex);
  if (!topic.empty()) ShowCenteredMessage(console, MESSAGE_ROW, topic.front());
}

}  // namespace estimating
