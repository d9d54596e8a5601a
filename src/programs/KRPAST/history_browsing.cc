// Keeps the form, the window and the shell on one record.
#include "base/print_template.h"
#include "programs/KRPAST/history_program.h"

namespace estimating::krpast {
namespace {

constexpr Place COUNT_PLACE{9, 44};

[[noreturn]] void RaiseRecordGone() {
  throw Error(ERR_RECORD_OPERATION, "Another station has removed this history record.");
}

}  // namespace

AbortFlag HistoryProgram::BeforeSearchEntry() {
  form_.RestoreFieldTypes();
  list_.Clear();
  return ABORT_NONE;
}

// From whichever side the search enters a classification, it stops at the first match there.
AbortFlag HistoryProgram::CheckSearchMatch() {
  const Text<6> classification = record_.classificationCode;
  display_.ClearAndShowMessage(Concat("Reading in Records for ", classification, " ."));
  display_.ShowProgress();
  for (const EstimateHistoryRecord& candidate : history_.Walk(classification)) {
    record_ = candidate;
    if (search_.MeetsSearch()) break;
  }
  if (!LoadWindowAtRecord()) RaiseRecordGone();
  return ABORT_NONE;
}

bool HistoryProgram::LoadWindowAtRecord() {
  list_.LoadHistoryWindow(record_);
  if (list_.Count() == 0) return false;
  ReadCursorEntry();
  return true;
}

void HistoryProgram::ReadCursorEntry() {
  if (!history_.ReadEqual(WholeKeyOf(list_.CursorEntry()))) RaiseRecordGone();
  shownRecord_.AdoptCurrentRecord();
}

void HistoryProgram::ShowBrowseWindow() {
  list_.CursorEntry() = record_;  // changed since it was listed, here or at another station
  window_.DrawHistoryWindow();
  display_.PrintAt(COUNT_PLACE.row, COUNT_PLACE.column,
                   FillTemplate(" #### Group records", Decimal(list_.Count())));
  display_.ShowMessage(SUMMARY_ROW, "<Alt-F3>=delete all     <F10>=window");
}

Key HistoryProgram::HandleHistoryKey(Key key) {
  deleteAllRequested_ = key == Key::ALT_F3;
  if (deleteAllRequested_) return Key::F3;

  Key command = Key::NONE;
  if (key == Key::F10) {
    if (window_.RunFullHistoryWindow()) command = Key::F2;
  } else if (!window_.ScrollWith(key)) {
    return key;
  }
  ReadCursorEntry();
  view_.ShowPageFields();
  return command;
}

// The window moves within a classification, so next and previous lead out of it.
Status HistoryProgram::StepOverClassification(Operation step) {
  Status status = history_.Perform(step);
  while (status == STATUS_OK && list_.IsOf(record_.classificationCode)) {
    status = history_.Perform(step);
  }
  return status;
}

// The shown record goes first: if its delete is refused, all stay.
Status HistoryProgram::DeleteHistoryGroup() {
  const Text<6> classification = record_.classificationCode;
  display_.ShowProgressMessage(NOTE_ROW,
                               Concat("Deleting all records for history ", classification));
  Transaction transaction(files_.Manager());
  const Status status = history_.Perform(OP_DELETE);
  if (status == STATUS_OK) {
    history_.RemoveAll(classification);
    transaction.Commit();
  }
  display_.ClearRow(NOTE_ROW);
  return status;
}

}  // namespace estimating::krpast
