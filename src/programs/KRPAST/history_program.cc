// Set-up, the fields and Add mode. Browsing is in history_browsing.cc.
#include "programs/KRPAST/history_program.h"

namespace estimating::krpast {

AbortFlag HistoryProgram::OpenAllFiles() {
  checks_.ReadControlRecord();
  names_.LoadLookupTables(display_);
  return ABORT_NONE;
}

// The key that HandleHistoryKey returns replaces the one in the event, so the shell acts on what
// is left of the key after browsing has had it. Outside browse mode the key passes untouched.
void HistoryProgram::HandleShellEvent(ShellEvent& event) {
  if (event.hookCode == EVENT_NEW_RECORD) StartNewRecord();
  if (event.hookCode == EVENT_COMMAND_KEY && view_.entryMode == MODE_BROWSE) {
    event.commandKey = HandleHistoryKey(event.commandKey);
  }
}

// An insert goes through InsertRecord so that the add list and the default values keep up with the
// file. A delete takes the whole group only while deleteAllRequested_ is set; otherwise it falls
// through to the plain operation.
Status HistoryProgram::DispatchRecordOp(Operation operation) {
  if (operation == OP_INSERT) return InsertRecord();
  if (operation == OP_DELETE && deleteAllRequested_) return DeleteHistoryGroup();
  if (operation == OP_READ_NEXT || operation == OP_READ_PREVIOUS) {
    return StepOverClassification(operation);
  }
  return history_.Perform(operation);
}

AbortFlag HistoryProgram::AfterFieldInAdd(const AcceptedField& field) {
  const AbortFlag abortFlag = checks_.CheckHistoryField(field.currentField);
  if (field.currentField == CATEGORY) view_.ShowField(HOURS);
  return abortFlag;
}

AbortFlag HistoryProgram::AfterFieldInChange(const AcceptedField& field) {
  return checks_.CheckHistoryField(field.currentField);
}

// The display-only types outlast the change; StartNewRecord puts the normal ones back before a new
// record is entered.
AbortFlag HistoryProgram::BeforeChange() {
  form_.SetFieldTypes(CLASSIFICATION, CATEGORY, FIELD_DISPLAY_ONLY);
  return ABORT_NONE;
}

// The shell shows the fields whenever the record has changed, and the window follows with the
// first.
void HistoryProgram::ShowFieldLookups(int field) {
  if (field == CLASSIFICATION) {
    display_.ClearRow(SUMMARY_ROW);
    display_.ClearRow(NOTE_ROW);
    if (view_.entryMode == MODE_ADD) ShowAddList();
    if (view_.entryMode == MODE_BROWSE) ShowBrowseWindow();
  }
  checks_.ShowName(field);
}

LookupChoice HistoryProgram::SelectLookupFile(int field) {
  switch (field) {
    case CLASSIFICATION:
      return {&files_.AccessClassificationFile()};
    case CATEGORY:
      return {&files_.AccessBillingCategoryFile()};
    case CLIENT:
      return {&files_.AccessClientFile()};
    case JOB:
      // The client now in the form goes along with the job file.
      return {&files_.AccessJobFile(), std::string(form_.Value(CLIENT))};
    default:
      return {};
  }
}

void HistoryProgram::StartNewRecord() {
  form_.RestoreFieldTypes();
  // Until a record has been inserted in this run there are no values to carry over, and entry
  // starts at the usual field.
  if (addList_.empty()) return;
  for (const Field field : {CLASSIFICATION, CATEGORY}) {
    form_.SetDuplicateValue(field, form_[field].defaultValue);
  }
  checks_.ApplyHoursRule(form_[CATEGORY].defaultValue);
  input_.startField = CLIENT;
}

// The next new record starts with this one's classification and category.
Status HistoryProgram::InsertRecord() {
  const Status status = history_.Perform(OP_INSERT);
  // A failed insert leaves the defaults and the add list as they were.
  if (status != STATUS_OK) return status;
  for (const Field field : {CLASSIFICATION, CATEGORY}) {
    form_[field].defaultValue = form_.Value(field);
  }
  // The oldest record makes way once the list fills the window: the ninth insert drops the first.
  if (std::ssize(addList_) == NORMAL_WINDOW.lines) addList_.pop_front();
  addList_.push_back(record_);
  return status;
}

// As the records are now: some may have been changed or deleted since.
void HistoryProgram::ShowAddList() {
  HistoryEntries stored;
  for (const EstimateHistoryRecord& added : addList_) {
    // A record that is no longer found is left out, and those after it move up a line.
    if (const auto record = history_.Find(WholeKeyOf(added))) stored.push_back(*record);
  }
  window_.DrawAddList(stored);
}

}  // namespace estimating::krpast
