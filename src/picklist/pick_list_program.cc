/*
 * Ties the list to the program's events. Whether dialog_ holds a dialog tells a save on the header
 * form, which opens the list, from one on the detail form, which renews a line.
 */
#include "picklist/pick_list_program.h"

namespace estimating {

void PickListProgram::HandleShellEvent(ShellEvent& event) {
  switch (event.hookCode) {
    case EVENT_PAGE_CHANGE:
      event.refusePageChange = false;
      break;
    case EVENT_RECORD_SAVED:
      if (!dialog_) {
        RunDetailPickList();
      } else if (view_.entryMode == MODE_BROWSE) {
        // Outside browse mode a save leaves the picked line alone; inserted records are appended
        // by their own event.
        dialog_->ReplacePickedLine(SavedLine());
      }
      break;
    case EVENT_RECORD_REREAD:
      if (dialog_) dialog_->ReplacePickedLine(SavedLine());
      break;
    case EVENT_DETAIL_RECORD_INSERTED:
      dialog_->AppendPickListLine(SavedLine());
      break;
    default:
      break;
  }
}

void PickListProgram::RunDetailPickList() {
  // This runs within an event, and the detail form needs events of its own.
  hookCode = HOOK_IDLE;
  // Kept because the dialog sets the mode to browse when it reads a record.
  const EntryMode savedEntryMode = view_.entryMode;

  display_.SetNormalColours();
  display_.ClearRow(MESSAGE_ROW);
  display_.ShowProgressMessage(MESSAGE_ROW,
                               "Building Estimate list from Estimate Billing...please wait...");
  view_.Activate(DetailForm(), true);
  EntryHooks& hooks = *this;
  dialog_.emplace(frame_, hooks, view_, shownRecord_, writer_, DescribePickList(), BuildPickList());
  dialog_->RunPickListDialog();
  // Emptied so that the next save on the header form opens a new list.
  dialog_.reset();
  AfterPickList();

  view_.Activate(FirstForm());
  view_.ShowFormPage();
  view_.entryMode = savedEntryMode;
}

}  // namespace estimating
