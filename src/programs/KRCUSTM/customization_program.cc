/*
 * Runs a screen of two forms: the header form chooses an estimate, and the detail form works on
 * that estimate's billing lines. Most hooks ask view_ which form is active and act accordingly.
 * chosenEstimate_ is the copy that the pick list and the field checks use, so it has to be set
 * before the lines are listed. A line change goes through change_ in a fixed order: Begin, a check
 * for each field, Complete, then Save; Drop clears it before the next line is read. Estimates
 * handed over by the caller wait in pending_.
 */
#include "programs/KRCUSTM/customization_program.h"

#include <utility>

#include "programs/KRCUSTM/line_list.h"
#include "programs/KRCUSTM/line_records.h"

namespace estimating::krcustm {
namespace {

constexpr int NAME_COLUMN = 23;
constexpr int CLIENT_NAME_END = 59;
constexpr int LINE_NAME_END = 53;  // the totals box follows
constexpr int CLASSIFICATION_COLUMN = 55;
constexpr int DESCRIPTION_WIDTH = 30;
constexpr int WARNING_ROW = 20;

}  // namespace

AbortFlag CustomizationProgram::OpenAllFiles() {
  tables_.LoadLookupTables(display_);
  pending_.Start(session_.handOverMessage);
  return ABORT_NONE;
}

void CustomizationProgram::HandleShellEvent(ShellEvent& event) {
  if (event.hookCode == EVENT_NEW_RECORD) event.abortFlag = PrepareNewRecord();
  // However the last change ended, with Esc or with its line gone, the next line starts clean.
  if (event.hookCode == EVENT_BEFORE_PAGE_READ && view_.DetailFormActive()) change_.Drop();
  // A line read again counts at what another station may have made of it.
  if (event.hookCode == EVENT_RECORD_REREAD && view_.DetailFormActive()) {
    totals_.Recount(lines_.Buffer());
  }
  // The base class gets each event as well, after the steps above, so a change is already dropped
  // when it handles the page read.
  PickListProgram::HandleShellEvent(event);
}

AbortFlag CustomizationProgram::PrepareNewRecord() {
  // Refused before an entry is taken from pending_, so a new record asked for in the detail form
  // does not use up an estimate that is waiting.
  if (view_.DetailFormActive()) {
    display_.Sound(TONE_1000);
    return ABORT_REJECT;
  }
  const EstimateHandOverEntry entry = pending_.TakeNextHandOverEntry();
  // The entry is offered as defaults of the two key fields.
  headerForm_[CLIENT].defaultValue = entry.clientCode;
  headerForm_[ESTIMATE].defaultValue = entry.estimateNumber;
  return ABORT_NONE;
}

void CustomizationProgram::ShowFieldLookups(int field) {
  const std::string_view code = view_.ActiveForm().Value(field);
  switch (field) {
    case CLIENT:
      // A blank code skips the client file and shows an empty name, which wipes the one displayed
      // before.
      ShowBeside(field,
                 IsBlank(code) ? Text<32>() : files_.AccessClientFile().LookUp(code).clientName,
                 CLIENT_NAME_END);
      break;
    case ESTIMATE:
      ShowEstimate();
      break;
    case CATEGORY:
      ShowBeside(field, tables_.LookUpBillingCategory(code).categoryName, LINE_NAME_END);
      break;
    case EMPLOYEE:
      ShowBeside(field, tables_.LookUpEmployee(code).name, LINE_NAME_END);
      break;
    case VENDOR:
      ShowBeside(field, tables_.LookUpVendor(code).name, LINE_NAME_END);
      break;
    default:
      break;
  }
}

void CustomizationProgram::ShowEstimate() {
  const Form& form = view_.ActiveForm();
  const EstimateMasterRecord estimate =
      estimates_.LookUp(Concat(form.Value(CLIENT), form.Value(ESTIMATE)));
  const bool named = !IsBlank(form.Value(ESTIMATE));
  // With no estimate number entered, an empty text goes out in place of the description, whatever
  // the lookup returned.
  ShowBeside(ESTIMATE, named ? Left(estimate.jobDescription, DESCRIPTION_WIDTH) : "",
             SCREEN_COLUMNS);
  // In the header form the estimate is merely displayed while the key is typed; it becomes the
  // chosen one when the form is saved. The detail form goes on to take it over and show its
  // budget.
  if (!view_.DetailFormActive()) return;

  chosenEstimate_ = estimate;
  display_.PrintAt(form[ESTIMATE].fieldRow, CLASSIFICATION_COLUMN,
                   Concat("Class. Code ", estimate.classificationCode));
  totals_.ShowWithBudget(estimate.clientBudgetAmount.Value());
}

// Clears from the end of the text through lastColumn, so a shorter name leaves nothing of a longer
// one. The limit protects what stands to the right, such as the totals box beside the line fields.
void CustomizationProgram::ShowBeside(int field, std::string_view text, int lastColumn) {
  display_.SetNormalColours();
  display_.PrintAt(view_.ActiveForm()[field].fieldRow, NAME_COLUMN, text);
  display_.ClearThrough(lastColumn);
}

LookupChoice CustomizationProgram::SelectLookupFile(int field) {
  if (field == EMPLOYEE) return {.file = &files_.AccessEmployeeFile()};
  // Without a vendor file the field gets the empty choice below, like a field that has no lookup.
  if (field == VENDOR && tables_.VendorFilePresent()) return {.file = &files_.AccessVendorFile()};
  return {};
}

AbortFlag CustomizationProgram::AfterFieldInAdd(const AcceptedField& accepted) {
  ShowFieldLookups(accepted.currentField);
  return ABORT_NONE;
}

AbortFlag CustomizationProgram::AfterFieldInChange(const AcceptedField& accepted) {
  // The name is shown before the check, so the operator sees what the code stands for even if the
  // check rejects it.
  ShowFieldLookups(accepted.currentField);
  return change_.CheckBillingLineField(accepted, chosenEstimate_);
}

AbortFlag CustomizationProgram::BeforeInsert() {
  chosenEstimate_ = estimates_.Buffer();
  return ABORT_NONE;
}

AbortFlag CustomizationProgram::BeforeChange() {
  // Choosing another estimate in the header form is not a line change, so change_ is left alone
  // there.
  if (view_.DetailFormActive()) change_.Begin();
  return ABORT_NONE;
}

AbortFlag CustomizationProgram::BeforeUpdate() {
  if (view_.DetailFormActive()) {
    change_.Complete();
    pending_.NoteEntryProcessed();
  } else {
    // Another key chooses another estimate; the one that the search found stays in its place.
    chosenEstimate_ = estimates_.Buffer();
    // Has to come after the copy above: it puts the earlier image back into the buffer, and
    // chosenEstimate_ would otherwise receive the old estimate.
    estimates_.SetRecordText(shownRecord_.ImageAsRead());
  }
  return ABORT_NONE;
}

AbortFlag CustomizationProgram::BeforeDelete() {
  pending_.NoteEntryProcessed();
  return ABORT_NONE;
}

Status CustomizationProgram::DispatchRecordOp(Operation operation) {
  if (!view_.DetailFormActive()) return DispatchHeaderOp(operation);
  // Updates and deletions of a line have their own routines; other operations go straight to the
  // line file.
  if (operation == OP_UPDATE) return change_.Save();
  return operation == OP_DELETE ? DeleteLine(files_) : lines_.Perform(operation);
}

// Saving the header form only chooses an estimate.
Status CustomizationProgram::DispatchHeaderOp(Operation operation) {
  pending_.NoteHeaderProcessed();
  if (operation == OP_DELETE) DeleteWholeEstimate();
  // A write is answered with STATUS_OK and does not reach estimates_, so saving the header cannot
  // alter the master. Other operations, such as reads, are carried out.
  return IsWrite(operation) ? STATUS_OK : estimates_.Perform(operation);
}

void CustomizationProgram::DeleteWholeEstimate() {
  display_.Beep();
  display_.SetNormalColours();
  display_.ShowMessage(WARNING_ROW,
                       "All estimates records and the Estimate master will be deleted.");
  display_.ShowMessage(WARNING_ROW + 1,
                       "Press any key to continue or press <Esc> to abort the delete.");
  // Keys typed ahead are thrown away, or one of them could answer the warning before the operator
  // has read it.
  display_.FlushKeyboard();
  if (display_.WaitAnyKey() == Key::ESC) {
    display_.ClearRow(WARNING_ROW);
    display_.ClearRow(WARNING_ROW + 1);
    return;
  }

  display_.ShowScreenHeader();
  const Colours normal = display_.GetPalette().normalColours;
  display_.SetColours({normal.foreground | BLINKING, normal.background});
  display_.PrintAt(12, 20, "Deleting Estimates.");
  display_.SetNormalColours();
  // Brings the notice to the screen before the deletion starts.
  display_.Flush();
  DeleteEstimateWithLines(files_);
}

std::vector<PickLine> CustomizationProgram::BuildPickList() {
  LineList list = ListBillingLines(files_, tables_, chosenEstimate_);
  // The totals are reset from the same listing that yields the lines, so the two agree. Amounts
  // and lines are separate members, and each is moved out once.
  totals_.Reset(std::move(list.amounts));
  return std::move(list.pickListLines);
}

PickListDescription CustomizationProgram::DescribePickList() {
  return DescribeLineList(chosenEstimate_);
}

std::string CustomizationProgram::FormatSavedLine() {
  return FormatBillingLine(tables_, lines_.Buffer());
}

}  // namespace estimating::krcustm
