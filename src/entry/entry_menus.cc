/*
 * Runs two command bars: the top bar, for adding, searching and paging, and the record bar, for
 * changing, deleting and stepping through the records found. RunTopMenu loops until Esc, and a
 * search nests the loop of RunSearchMode inside it, which lasts while view_.entryMode is
 * MODE_BROWSE. Both loops get a command's key from ReadCommandKey and hand it to ActOnTopCommand
 * or ActOnRecordCommand, which leave the work to the search, writer, view and help objects.
 * commandItem_ carries the highlight from one reading of a bar to the next.
 */
#include "entry/entry_menus.h"

#include <array>

#include "base/code_page.h"
#include "entry/command_descriptions.h"

namespace estimating {
namespace {

constexpr Key HELP_KEY = CharacterKey('?');
constexpr std::chrono::seconds HINT_INTERVAL(7);

constexpr std::string_view TOP_COMMAND_BAR =
    "<F1>={Add}   <F4>={Search}   <Esc>={Exit}   <?>={Help}   <PgDn>={Nxt pg}   <PgUp>={Prv pg}";
// The entries stand in the order of the braces in the bar, since CommandMenu finds one by its item
// number less one: the third pair, {Exit}, is Key::ESC. A pair added to the bar needs its entry at
// the same place.
constexpr std::array<Command, 6> TOP_COMMANDS{{
    {Key::F1, CommandDescriptions::ADD},
    {Key::F4, CommandDescriptions::SEARCH},
    {Key::ESC, CommandDescriptions::PREVIOUS_OPERATION},
    {HELP_KEY, CommandDescriptions::HELP},
    {Key::PAGE_DOWN, CommandDescriptions::NEXT_PAGE},
    {Key::PAGE_UP, CommandDescriptions::PREVIOUS_PAGE},
}};

constexpr std::string_view RECORD_COMMAND_BAR =
    "<F2>={Chg} <F3>={Del} <F5>/<F6>={Srch nxt}/{prv} <F7>/<F8>={nxt}/{prv} <Esc>={Exit}  <?>={Help}";
constexpr std::array<Command, 8> RECORD_COMMANDS{{
    {Key::F2, CommandDescriptions::CHANGE},
    {Key::F3, CommandDescriptions::DELETE},
    {Key::F5, CommandDescriptions::SEARCH_NEXT},
    {Key::F6, CommandDescriptions::SEARCH_PREVIOUS},
    {Key::F7, CommandDescriptions::NEXT},
    {Key::F8, CommandDescriptions::PREVIOUS},
    {Key::ESC, CommandDescriptions::PREVIOUS_SCREEN},
    {HELP_KEY, CommandDescriptions::HELP},
}};
// "P" names both the previous match and the previous record, and neither comes first: the letter
// takes the one highlighted, and from any other command it is a key without a meaning.
constexpr std::string_view RECORD_HIGHLIGHT_LETTERS = "P";

// Any key but PAGE_DOWN counts as a step back, so this is called for the two page keys only.
CursorMove PageMoveOf(Key key) {
  return key == Key::PAGE_DOWN ? CURSOR_NEXT_PAGE : CURSOR_PREVIOUS_PAGE;
}

}  // namespace

// An 'X' in the hintAlternation parameter turns the hints off from the start. The code below only
// ever clears the flag, so hints once ended do not come back.
EntryMenus::EntryMenus(Frame& frame, EntryHooks& hooks, FormView& view, FormHelp& help,
                       RecordSearch& search, RecordWriter& writer)
    : display_(frame.GetDisplay()),
      hooks_(hooks),
      view_(view),
      help_(help),
      search_(search),
      writer_(writer),
      hintAlternationActive_(frame.Parameters().hintAlternation != 'X') {}

void EntryMenus::RunTopMenu() {
  for (;;) {
    view_.ShowFormPage();
    const Key commandKey = ReadCommandKey(TOP_COMMAND_BAR, TOP_COMMANDS);
    if (commandKey == Key::ESC) return;
    // With Num Lock on, the keypad's Ins is "0".
    const bool add = commandKey == Key::INSERT || commandKey == CharacterKey('0');
    ActOnTopCommand(add ? Key::F1 : commandKey);
  }
}

void EntryMenus::ActOnTopCommand(Key commandKey) {
  // Kept because the record bar moves commandItem_ during a search; after F4 it is put back, so
  // that the top bar highlights the same command as before.
  const int commandItem = commandItem_;
  switch (commandKey) {
    case Key::F1:
      ClearCommandLines();
      writer_.RunAddMode();
      view_.currentPage = 0;
      break;
    case Key::F4:
    // F8 is not named in the top bar but starts a search as well.
    case Key::F8:
      ClearCommandLines();
      RunSearchMode();
      view_.currentPage = 0;
      if (commandKey == Key::F4) commandItem_ = commandItem;
      break;
    case Key::PAGE_UP:
    case Key::PAGE_DOWN:
      ClearCommandLines();
      view_.TurnPage(PageMoveOf(commandKey));
      break;
    default:
      HandleOtherKey(commandKey);
      // After general help the form starts again at page 0, which RunTopMenu then draws. Other
      // keys leave the page as it is.
      if (commandKey == HELP_KEY || commandKey == Key::END) view_.currentPage = 0;
  }
}

void EntryMenus::RunSearchMode() {
  view_.entryMode = MODE_BROWSE;
  if (!search_.FindFirstMatch()) {
    view_.entryMode = MODE_NONE;
    return;
  }
  // An item number means something else in each bar: 2 is Search in the top bar but Del in this
  // one. So browsing starts at the first command, Chg.
  commandItem_ = 1;
  // Esc and a Browse that comes back with false set MODE_NONE, which ends this loop and returns to
  // the top bar.
  while (view_.entryMode == MODE_BROWSE) {
    view_.ShowPageFields();
    const Key commandKey =
        ReadCommandKey(RECORD_COMMAND_BAR, RECORD_COMMANDS, RECORD_HIGHLIGHT_LETTERS);
    // With Num Lock on, the keypad's Del is ".".
    const bool remove = commandKey == Key::DELETE || commandKey == CharacterKey('.');
    ActOnRecordCommand(remove ? Key::F3 : commandKey);
  }
}

void EntryMenus::ActOnRecordCommand(Key commandKey) {
  switch (commandKey) {
    case Key::F2:
      ClearCommandLines();
      writer_.RunChangeMode();
      view_.ReturnToFirstPage();
      break;
    case Key::F3:
      writer_.DeleteWithConfirmation();
      break;
    case Key::F5:
    case Key::F7:
      Browse(DIRECTION_FORWARD, commandKey == Key::F7);
      break;
    case Key::F6:
    case Key::F8:
      Browse(DIRECTION_BACKWARD, commandKey == Key::F8);
      break;
    case Key::ESC:
      view_.entryMode = MODE_NONE;
      break;
    case Key::PAGE_UP:
    case Key::PAGE_DOWN:
      // The hook may refuse the page change; the key then has no effect.
      if (!hooks_.AllowsPageChange(PageMoveOf(commandKey))) break;
      view_.TurnPage(PageMoveOf(commandKey));
      // The loop in RunSearchMode draws only the fields, so the new page has to be drawn here.
      // RunTopMenu draws the page on each pass and needs no such call.
      view_.ShowFormPage();
      break;
    default:
      HandleOtherKey(commandKey);
  }
}

void EntryMenus::Browse(SearchDirection direction, bool ignoreCriteria) {
  ClearCommandLines();
  if (!search_.BrowseToNeighbour(direction, ignoreCriteria)) view_.entryMode = MODE_NONE;
}

void EntryMenus::HandleOtherKey(Key commandKey) {
  if (commandKey == HELP_KEY || commandKey == Key::END || help_.PopupOf(commandKey)) {
    ClearCommandLines();
    help_.ShowGeneralWindow(commandKey);
  } else {
    // A key without a meaning also drops what was typed ahead, so that those keys are not taken as
    // commands.
    display_.Beep();
    display_.FlushKeyboard();
  }
}

// Shows the bar and waits for a key that does more than move its highlight.
Key EntryMenus::ReadCommandKey(std::string_view bar, std::span<const Command> commands,
                               std::string_view highlightLetters) {
  CommandMenu menu(display_, bar, commands, commandItem_, highlightLetters);
  display_.ClearMessageLines();
  Key commandKey = Key::NONE;
  while (commandKey == Key::NONE) {
    menu.Show();
    // The hook gets the key before the bar does, and the key it returns is the one that counts, so
    // it can put another in its place.
    commandKey =
        hooks_.RaiseEvent({.hookCode = EVENT_COMMAND_KEY, .commandKey = AwaitKey(menu)}).commandKey;
    // Enter on the second command of the top bar comes out as Key::F4, as if that key had been
    // pressed. A key that only moved the highlight gives Key::NONE, and the bar is shown again.
    commandKey = menu.Choose(commandKey);
    if (commandKey == Key::NONE) hintAlternationActive_ = false;
  }
  commandItem_ = menu.CommandItem();
  return commandKey;
}

// Until the operator has shown that they know the bar, row 25 alternates between the command's
// description and a hint on how to choose another.
Key EntryMenus::AwaitKey(CommandMenu& menu) {
  if (!hintAlternationActive_) return display_.WaitAnyKey();
  // The caller has just shown the description, so the hint comes first: it appears after 7
  // seconds, the description again after 14, and so on until a key arrives.
  for (bool hintShown = true;; hintShown = !hintShown) {
    if (const Key key = display_.WaitKeyFor(HINT_INTERVAL); key != Key::NONE) return key;
    if (hintShown) {
      ShowCommandHint();
    } else {
      menu.ShowCommandDescription();
    }
  }
}

void EntryMenus::ShowCommandHint() {
  display_.SetColours({YELLOW + BLINKING, BLACK});
  display_.PrintAt(MESSAGE_ROW, 1, Cp437("────►"));
  display_.SetHighlightColours();
  display_.Print(
      Cp437(" Use <Tab>, <Space>, <Backspace>, <←> or <→> to change to another command."));
  display_.ClearThrough();
  // The hint changes the colours twice, so the normal ones are set again for whatever is printed
  // next.
  display_.SetNormalColours();
}

// Carrying out a command shows that the operator knows the bar, so clearing its lines also ends
// the hints.
void EntryMenus::ClearCommandLines() {
  display_.ClearMessageLines();
  display_.SetNormalColours();
  hintAlternationActive_ = false;
}

}  // namespace estimating
