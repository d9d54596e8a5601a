/*
 * Runs the entry of the control record. Before a category is entered it shows the name of the
 * present one; afterwards it hands the field to the group checks or, at the end of the layout
 * numbers, to the layout rules. The production-billing limits are read when the files are opened,
 * and then serve both the group checks and the copy made before each update.
 */
#include "programs/KRSETUP/control_program.h"

#include "programs/KRSETUP/category_types.h"
#include "programs/KRSETUP/layout_rules.h"

namespace estimating::krsetup {
namespace {

// The second page has its last line, "Continued on the next screen", on this row, so a rule's
// message takes its place until the rules hold.
constexpr int RULE_ROW = 23;
constexpr int ANSWER_COLUMN = 57;

}  // namespace

ControlProgram::ControlProgram(Frame& frame)
    : EntryProgram(frame, {.programName = "KRSETUP",
                           .receivesEvents = true,
                           .singleRecordStart = true,
                           .handleRestoreError = ERR_HANDLE_RESTORE}) {}

AbortFlag ControlProgram::SetUpProgram() {
  session_.nextProgram = "VXMENU";
  return ABORT_NONE;
}

AbortFlag ControlProgram::OpenAllFiles() {
  limits_ = files_.AccessProductionControlFile().Only();
  return ABORT_NONE;
}

void ControlProgram::HandleShellEvent(ShellEvent& event) {
  if (event.hookCode == EVENT_PAGE_CHANGE) event.refusePageChange = false;
  if (event.hookCode == EVENT_BEFORE_FIELD && IsCategoryField(event.currentField)) {
    groups_.ShowPresentCategory(event.currentField);
  }
}

LookupChoice ControlProgram::SelectLookupFile(int field) {
  if (!IsCategoryField(field)) return {};
  return {.file = &files_.AccessBillingCategoryFile(), .helpIndex = FIRST_CATEGORY};
}

AbortFlag ControlProgram::CheckControlField(int field) {
  if (field <= LAST_CATEGORY) return groups_.CheckGroupPhraseField(field);
  // The ten layout numbers are compared with each other only once the last of them has been
  // entered.
  return field == LAST_LAYOUT_NUMBER ? CheckPrintLayoutRules() : ABORT_NONE;
}

// The message of a broken rule stays in view while the numbers are corrected.
AbortFlag ControlProgram::CheckPrintLayoutRules() {
  const std::optional<PrintLayoutRule> broken = FindBrokenRule(control_->printLayout);
  display_.ClearRow(RULE_ROW);
  if (!broken) {
    // The page's own last line comes back.
    display_.PrintAt(RULE_ROW, 1, form_.PageLines(view_.currentPage).back());
    return ABORT_NONE;
  }
  display_.SetStatusColours();
  display_.ShowMessage(RULE_ROW, broken->message);
  display_.ShowMessageAndWait("Press Enter to correct.");
  input_.ShowInputHint();
  // Rules count the layout numbers from 1 and the form from 28, so a broken rule on number 7 leads
  // back to field 34.
  input_.startField = FIRST_LAYOUT_NUMBER + broken->later - 1;
  return ABORT_REJECT;
}

AbortFlag ControlProgram::BeforeUpdate() {
  WriteControlCodes(control_.Buffer(), limits_);
  // The completed key skips the question; without it, an N refuses the update.
  return input_.CompletedPressed() || OperatorIsDone() ? ABORT_NONE : ABORT_REJECT;
}

bool ControlProgram::OperatorIsDone() {
  display_.ClearAndShowMessage(" Are you done with this record? ");
  for (;;) {
    const FieldEntry answer = input_.ReadYesNoAnswer(MESSAGE_ROW, ANSWER_COLUMN, "Y");
    // Abandoning is no answer, so the question is put again, without the beep that other wrong
    // entries get.
    if (answer.exitCode == EXIT_ABANDON) continue;
    if (answer.entryText == "Y" || answer.entryText == "N") {
      display_.ClearMessageLines();
      return answer.entryText == "Y";
    }
    display_.Beep();
  }
}

}  // namespace estimating::krsetup
