/*
 * Carries a record from input through the program's hooks to the file, for adding, changing and
 * deleting. A change or delete first notes the record's position, key and image as read; when a
 * write reports that the record has changed, the image read afresh is compared with that note. The
 * Write result then steers the loops: back to the same input, afresh from the other version, or
 * out. A record that leaves its place has its neighbour noted before the write, so that browsing
 * can go on from there.
 */
#include "entry/record_writer.h"

namespace estimating {
namespace {

constexpr std::string_view DUPLICATE_MESSAGE =
    "Record already exists.  Duplicates not allowed.  Press <Esc> to continue.";
constexpr std::string_view DELETE_PROMPT = "Should I delete this record? (Y/N)";

}  // namespace

void RecordWriter::RunAddMode() {
  Form& form = view_.ActiveForm();
  view_.entryMode = MODE_ADD;
  for (bool goOn = true; goOn;) {
    form.Clear();
    ShellEvent event{EVENT_NEW_RECORD};
    // Called directly, not through RaiseEvent, so that it reaches programs that have events
    // switched off.
    hooks_.HandleShellEvent(event);
    if (event.abortFlag == ABORT_REJECT) break;

    form.TakeDefaults();
    view_.ShowPageFields();
    // A refused insert repeats just the input. The form is cleared in the outer loop alone, so the
    // operator's entries are still there to correct.
    do {
      goOn = input_.RunFieldInputLoop();
    } while (goOn && !InsertNewRecord());
  }
  view_.entryMode = MODE_NONE;
}

bool RecordWriter::InsertNewRecord() {
  const AbortFlag abortFlag = hooks_.BeforeInsert();
  if (abortFlag == ABORT_REJECT) return false;
  if (record_.Dispatch(OP_INSERT) != STATUS_OK) {
    ShowDuplicateMessage();
    return false;
  }
  // This second call is for work that must follow the write, and its answer is not used.
  if (CallsAgain(abortFlag)) hooks_.BeforeInsert();
  hooks_.RaiseEvent({EVENT_RECORD_SAVED});
  if (view_.DetailFormActive()) hooks_.RaiseEvent({EVENT_DETAIL_RECORD_INSERTED});
  return true;
}

void RecordWriter::StartOnFirstRecord() {
  singleRecord_ = true;
  view_.ShowFormPage();
  if (!record_.Read(OP_READ_FIRST)) {
    // Should another station get its blank record in first, that one will do as well.
    view_.ActiveForm().Clear();
    // The status is not looked at, because the read that follows decides whether there is a record
    // to change.
    record_.Dispatch(OP_INSERT);
    if (!record_.Read(OP_READ_FIRST)) return;
  }
  view_.ShowPageFields();
  RunChangeMode();
}

RecordWriter::Start RecordWriter::NoteStart() {
  return {record_.SaveRecordPosition(), record_.CaptureKey(), record_.ImageAsRead()};
}

void RecordWriter::RunChangeMode() {
  for (;;) {
    // Noted before BeforeChange, which may alter the buffer, so that the key is the one the record
    // was shown with. Each further round notes the other station's version anew.
    const Start start = NoteStart();
    if (hooks_.BeforeChange() == ABORT_REJECT) return;
    record_.Reclaim();
    view_.entryMode = MODE_CHANGE;

    const Write write = EditAndSave(start);
    // For an ordinary record that was saved, UpdateChangedRecord has already set the mode.
    if (write == Write::DROPPED || (write == Write::DONE && singleRecord_)) {
      view_.entryMode = MODE_NONE;
    }
    if (write != Write::OTHER_VERSION) return;

    // Afresh from the other station's version, so that what the program notes at the start is true.
    view_.entryMode = MODE_BROWSE;
    view_.ShowPageFields();
  }
}

RecordWriter::Write RecordWriter::EditAndSave(const Start& start) {
  Write write = Write::REFUSED;
  while (write == Write::REFUSED) {
    // Leaving the input drops the change before any hook or write is reached.
    if (!input_.RunFieldInputLoop()) return Write::DROPPED;
    write = singleRecord_ ? UpdateSingleRecord(start) : UpdateChangedRecord(start);
  }
  return write;
}

RecordWriter::Write RecordWriter::UpdateChangedRecord(const Start& start) {
  const AbortFlag abortFlag = hooks_.BeforeUpdate();
  if (abortFlag == ABORT_REJECT) return Write::REFUSED;

  // Compared after BeforeUpdate, so that a key altered by the program counts too.
  const bool keyChanged = record_.CaptureKey() != start.shownKey;
  std::optional<RecordPosition> neighbourPosition;
  // Must precede the write, which moves the record. With keys A, B, C and forward browsing,
  // changing B to Z notes C; afterwards the search steps back to A, so that C is its first
  // candidate.
  if (keyChanged && !CheckRecordUnchanged(start, neighbourPosition)) return Write::DROPPED;
  if (const Write write = WriteWithRetry(OP_UPDATE, start); write != Write::DONE) return write;

  if (CallsAgain(abortFlag)) hooks_.BeforeUpdate();
  view_.entryMode = MODE_BROWSE;
  // With the key unchanged the record is still in its place and is read again there. A detail form
  // needs no repositioning.
  const bool recordToShow =
      keyChanged ? view_.DetailFormActive() || search_.RepositionAfterWrite(neighbourPosition)
                 : record_.RereadSavedRecord(start.shownPosition);
  if (recordToShow) {
    // Raised after the repositioning, so after a change of key the buffer may hold another record
    // than the one saved.
    hooks_.RaiseEvent({EVENT_RECORD_SAVED});
  } else {
    view_.entryMode = MODE_NONE;
  }
  return Write::DONE;
}

RecordWriter::Write RecordWriter::UpdateSingleRecord(const Start& start) {
  const AbortFlag abortFlag = hooks_.BeforeUpdate();
  if (abortFlag == ABORT_REJECT) return Write::REFUSED;
  const Write write = WriteWithRetry(OP_UPDATE, start);
  if (write == Write::DONE && CallsAgain(abortFlag)) hooks_.BeforeUpdate();
  return write;
}

bool RecordWriter::DeleteWithConfirmation() { return ConfirmDelete() && DeleteShownRecord(); }

bool RecordWriter::ConfirmDelete() {
  display_.ClearMessageLines();
  display_.SetStatusColours();
  display_.ShowMessage(MESSAGE_ROW, DELETE_PROMPT);
  // The answer goes two columns past the prompt's end: the prompt has 34 characters, so from
  // column 24 it ends at 57 and the answer stands at 60.
  const int column = CenteredColumn(Length(DELETE_PROMPT)) + Length(DELETE_PROMPT) + 2;
  FieldEntry answer;
  // An empty or other answer asks again. Any exit but the normal one ends the loop and counts as
  // no.
  do {
    answer = input_.ReadYesNoAnswer(MESSAGE_ROW, column, "");
  } while (answer.exitCode == EXIT_NORMAL && answer.entryText != "Y" && answer.entryText != "N");
  display_.ClearMessageLines();
  display_.SetNormalColours();
  return answer.exitCode == EXIT_NORMAL && answer.entryText == "Y";
}

bool RecordWriter::DeleteShownRecord() {
  const AbortFlag abortFlag = hooks_.BeforeDelete();
  if (abortFlag == ABORT_REJECT) {
    view_.ShowFormPage();  // the program may have asked a question of its own
    return false;
  }

  const Start start = NoteStart();
  std::optional<RecordPosition> neighbourPosition;
  // A failed check has already told the operator why, and nothing is deleted.
  const Write write = CheckRecordUnchanged(start, neighbourPosition)
                          ? WriteWithRetry(OP_DELETE, start)
                          : Write::DROPPED;
  if (write == Write::DONE && CallsAgain(abortFlag)) hooks_.BeforeDelete();

  // Another station's version is already in the buffer and can be shown as it is. The search for a
  // next record runs just after a delete that succeeded.
  const bool recordToShow =
      write == Write::OTHER_VERSION ||
      (write == Write::DONE &&
       (view_.DetailFormActive() || search_.RepositionAfterWrite(neighbourPosition)));
  if (recordToShow) {
    view_.currentPage = 0;
    view_.ShowFormPage();
  } else {
    view_.entryMode = MODE_NONE;
  }
  return write == Write::DONE;
}

// Before a record leaves its place: notes its neighbour, and reads it once more to see that nobody
// has touched it. The list of a detail form keeps its own place.
bool RecordWriter::CheckRecordUnchanged(const Start& start,
                                        std::optional<RecordPosition>& neighbourPosition) {
  // The neighbour stays empty here, and the callers do not use it for a detail form.
  if (view_.DetailFormActive()) return true;
  // Both reads below overwrite the buffer, so the text with the operator's entries is set aside
  // and put back even when the check fails.
  const std::string held(record_.File().RecordText());
  neighbourPosition = search_.ReadNeighbour();
  // Reading the neighbour moved away from the shown record, and this reread also leads back to it.
  const bool unchanged =
      record_.RereadSavedRecord(start.shownPosition) && record_.ImageAsRead() == start.shownImage;
  record_.File().SetRecordText(held);
  if (!unchanged) Tell(RECORD_DROPPED);
  return unchanged;
}

RecordWriter::Write RecordWriter::WriteWithRetry(Operation writeOperation, const Start& start) {
  for (;;) {
    switch (record_.Dispatch(writeOperation)) {
      case STATUS_OK:
        return Write::DONE;
      case STATUS_DUPLICATE_KEY:
        ShowDuplicateMessage();
        return Write::REFUSED;
      case STATUS_RECORD_CHANGED:
        // An empty outcome means that the stored record still matches the start, so the loop
        // writes again. There is no limit on the attempts.
        if (const std::optional<Write> outcome = ResolveChangedRecord(start)) return *outcome;
        break;
      default:
        // Other failures end the operation, and no message is shown here.
        return Write::DROPPED;
    }
  }
}

// Nothing when the record is as it was after all, and the write is to be repeated.
std::optional<RecordWriter::Write> RecordWriter::ResolveChangedRecord(const Start& start) {
  // The reread replaces the buffer, so the entries are kept in case the write can be repeated.
  const std::string held(record_.File().RecordText());
  if (!record_.RereadSavedRecord(start.shownPosition)) {
    Tell(RECORD_DROPPED);
    return Write::DROPPED;
  }
  // The entries are given up here: the buffer keeps the other station's version, and the program
  // is told so that it can renew what it derived from the record.
  if (record_.ImageAsRead() != start.shownImage) {
    Tell(RECORD_CHANGED);
    hooks_.RaiseEvent({EVENT_RECORD_REREAD});
    return Write::OTHER_VERSION;
  }
  // The same image came back, so the entries return to the buffer for the next attempt.
  record_.File().SetRecordText(held);
  return std::nullopt;
}

bool RecordWriter::CallsAgain(AbortFlag abortFlag) const {
  // Both are needed: the flag set in the hooks, and this answer from the hook before the write.
  return hooks_.callAgainAfterWrite && abortFlag == ABORT_CALL_AGAIN;
}

void RecordWriter::ShowDuplicateMessage() {
  if (hooks_.TellWhyWriteRefused()) return;
  display_.Beep();
  display_.ClearAndShowMessage(DUPLICATE_MESSAGE);
  display_.WaitAnyKey();
  display_.ClearMessageLines();
}

void RecordWriter::Tell(RecordMessage message) {
  ShowRecordStatusMessage(display_, message, display_.GetPalette().messageColours);
}

}  // namespace estimating
