/*
 * Runs the list as a loop. Each turn shows the lines, or a message when there are none, gets one
 * key back, and adds, changes or deletes by it; a key other than F1, F2 or F3 ends the dialog. The
 * bar's place is remembered between turns, and reading, replacing and erasing a line go by it,
 * counted from 1. Added and changed lines come in through the event handler, which calls back into
 * the dialog while the detail form is at work.
 */
#include "picklist/pick_list_dialog.h"

#include <algorithm>
#include <array>

#include "entry/command_descriptions.h"
#include "entry/command_menu.h"

namespace estimating {
namespace {

constexpr int BOX_TOP = 6;
constexpr int BOX_HEIGHT = 16;
constexpr int EMPTY_MESSAGE_ROW = 12;
constexpr std::chrono::seconds TIME_TO_READ(1);

// In the order of the default commandBarText, which goes to the menu together with this table.
constexpr std::array<Command, 5> LIST_COMMANDS{{
    {Key::F2, CommandDescriptions::CHANGE},
    {Key::F3, CommandDescriptions::DELETE},
    {Key::F1, CommandDescriptions::ADD},
    {Key::ESC, CommandDescriptions::PREVIOUS_OPERATION},
    {Key::F9, CommandDescriptions::PREVIOUS_SCREEN},
}};

constexpr std::array<Command, 2> EMPTY_LIST_COMMANDS{{
    {Key::F1, CommandDescriptions::ADD},
    {Key::ESC, CommandDescriptions::PREVIOUS_OPERATION},
}};

}  // namespace

PickListDialog::PickListDialog(Frame& frame, EntryHooks& hooks, FormView& view, ShownRecord& record,
                               RecordWriter& writer, PickListDescription description,
                               std::vector<PickLine> pickListLines)
    : frame_(frame),
      display_(frame.GetDisplay()),
      hooks_(hooks),
      view_(view),
      record_(record),
      writer_(writer),
      description_(std::move(description)),
      pickListLines_(std::move(pickListLines)) {}

void PickListDialog::RunPickListDialog() {
  // With endsIfEmpty, Add is withheld in the first turn only. A list emptied later by deleting
  // still offers it.
  for (bool offerAdd = !description_.endsIfEmpty;; offerAdd = true) {
    view_.currentPage = 0;
    display_.ShowScreenHeader();
    switch (pickListLines_.empty() ? ChooseFromEmptyList(offerAdd) : ChooseFromList()) {
      case Key::F1:
        AddFromPickList();
        break;
      case Key::F2:
        ChangeFromPickList();
        break;
      case Key::F3:
        DeleteFromPickList();
        break;
      default:
        return;
    }
  }
}

PickListLayout PickListDialog::SetPickListLayout() const {
  return {
      .markColours = display_.GetPalette().frameColours,
      .textColours = display_.GetPalette().normalColours,
      .box = {BOX_TOP, description_.boxLeft, description_.boxWidth, BOX_HEIGHT},
      .entryWidth = std::max(Length(pickListLines_.front().text), 1),
      .firstListRow = BOX_TOP + 2,
      .listRows = BOX_HEIGHT - 3,
      .commandKeys = true,
  };
}

void PickListDialog::ShowPickListHeading(const Box& box) {
  display_.RedrawScreenHeader(description_.listTitle);
  display_.SetNormalColours();
  display_.PrintAt(box.top - 2, box.left + 4, description_.subject);
  display_.SetFrameColours();
  display_.PrintAt(box.top, box.left + 6, description_.columnHeading);
  display_.SetNormalColours();
}

Key PickListDialog::ChooseFromList() {
  const PickListLayout layout = SetPickListLayout();
  for (;;) {
    // The frame goes first because the column heading is printed over its top row.
    DrawFramedBox(display_, layout.markColours, layout.box);
    ShowPickListHeading(layout.box);
    CommandMenu menu(display_, description_.commandBarText, LIST_COMMANDS);
    menu.Show();

    Key lastListKey = Key::NONE;
    Key barCommand = Key::NONE;
    // Captures by reference, so it judges the latest key both inside the hook and after the list
    // has ended.
    const auto isExitKey = [&] {
      return std::ranges::count(description_.exitKeyList, lastListKey);
    };
    const auto handlePickListKey = [&](Key key) {
      lastListKey = key;
      barCommand = menu.Choose(key);
      // False for an exit key, or for E in either case, ends the list as Esc would; the code after
      // RunPickList tells the two apart by lastListKey.
      return !isExitKey() && ToUpper(CharacterOf(key)) != 'E';
    };
    PickList list{.currentLine = pickedLine_, .pageTop = pageTopMemory_};
    for (const PickLine& line : pickListLines_) list.listLines.push_back(line.text);
    RunPickList(display_, layout, list, handlePickListKey);

    if (list.currentLine != LEFT_WITH_ESC) {
      pickedLine_ = list.currentLine;
      pageTopMemory_ = list.pageTop;
      // Enter takes what the menu made of that key; otherwise the list's own command counts. NONE
      // ends the dialog.
      return lastListKey == Key::ENTER ? barCommand : list.pickListCommand;
    }
    if (!isExitKey()) return Key::ESC;
    const ShellEvent event{.hookCode = EVENT_PICK_LIST_EXIT_KEY, .commandKey = lastListKey};
    // Unless the handler rejects, the list is drawn again, with the bar on the line last chosen.
    if (hooks_.RaiseEvent(event).abortFlag == ABORT_REJECT) return Key::ESC;
  }
}

Key PickListDialog::ChooseFromEmptyList(bool offerAdd) {
  display_.SetNormalColours();
  display_.ShowMessage(EMPTY_MESSAGE_ROW, description_.emptyMessage);
  if (!offerAdd) {
    display_.Flush();
    frame_.GetMachine().GetClock().Pause(TIME_TO_READ);
    return Key::ESC;
  }

  CommandMenu menu(display_, "<F1>={Add}    <Esc>={Exit}", EMPTY_LIST_COMMANDS);
  menu.Show();
  for (;;) {
    const ShellEvent event{.hookCode = EVENT_EMPTY_LIST_KEY, .commandKey = display_.WaitAnyKey()};
    // The handler may put another key in place of the one typed; the menu sees only the handler's.
    const Key commandKey = menu.Choose(hooks_.RaiseEvent(event).commandKey);
    // Insert and 0 share a key on the numeric pad, so both add.
    if (commandKey == Key::INSERT || commandKey == CharacterKey('0')) return Key::F1;
    if (commandKey == Key::F1 || commandKey == Key::ESC) return commandKey;
  }
}

void PickListDialog::AddFromPickList() {
  view_.ShowFormPage();
  writer_.RunAddMode();
}

void PickListDialog::ChangeFromPickList() {
  if (ReadPickedRecord()) writer_.RunChangeMode();
}

void PickListDialog::DeleteFromPickList() {
  if (ReadPickedRecord() && writer_.DeleteWithConfirmation()) {
    pickListLines_.erase(pickListLines_.begin() + pickedLine_ - 1);
  }
}

// Reads the record behind the chosen line and shows it on the detail form.
bool PickListDialog::ReadPickedRecord() {
  if (!record_.RereadSavedRecord(pickListLines_.at(pickedLine_ - 1).position)) {
    display_.ClearAndShowMessage(description_.unreadableMessage);
    display_.Beep();
    display_.WaitEnterOrEsc();
    return false;
  }
  // Raised after the reread, so that PickListProgram can renew the picked line from the fresh
  // record.
  hooks_.RaiseEvent({EVENT_RECORD_REREAD});
  view_.entryMode = MODE_BROWSE;
  view_.ShowFormPage();
  view_.ShowPageFields();
  return true;
}

void PickListDialog::ReplacePickedLine(PickLine line) {
  pickListLines_.at(pickedLine_ - 1) = std::move(line);
}

void PickListDialog::AppendPickListLine(PickLine line) {
  if (pickListLines_.size() < PICK_LIST_MAX_LINES) pickListLines_.push_back(std::move(line));
}

}  // namespace estimating
