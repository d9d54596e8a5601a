// Add, Change and Delete, none of which overwrites another station's work unseen.
#pragma once

#include <optional>
#include <string>

#include "entry/field_input.h"
#include "entry/record_search.h"
#include "entry/shown_record.h"
#include "runtime/error_box.h"

namespace estimating {

// Change and Delete leave `entryMode` at MODE_BROWSE while there is a record to show, and at
// MODE_NONE when the operator is to be back at the top menu.
class RecordWriter {
 public:
  RecordWriter(Display& display, EntryHooks& hooks, FormView& view, FieldInput& input,
               ShownRecord& record, RecordSearch& search)
      : display_(display),
        hooks_(hooks),
        view_(view),
        input_(input),
        record_(record),
        search_(search) {}

  // New records, one after the other, until Esc.
  void RunAddMode();

  // Edits and rewrites the shown record.
  void RunChangeMode();

  // Changes the one record of the file, which is made blank if there is none yet.
  void StartOnFirstRecord();

  // True when the shown record was deleted.
  bool DeleteWithConfirmation();

 private:
  // The record as it was when a change or a delete began.
  struct Start {
    RecordPosition shownPosition;
    std::string shownKey;
    std::string shownImage;
  };

  enum class Write {
    DONE,
    REFUSED,        // the same entries go back to the input
    OTHER_VERSION,  // another station's version is in the buffer now
    DROPPED,
  };

  Start NoteStart();
  bool InsertNewRecord();
  Write EditAndSave(const Start& start);
  Write UpdateChangedRecord(const Start& start);
  Write UpdateSingleRecord(const Start& start);
  bool ConfirmDelete();
  bool DeleteShownRecord();
  bool CheckRecordUnchanged(const Start& start, std::optional<RecordPosition>& neighbourPosition);
  Write WriteWithRetry(Operation writeOperation, const Start& start);
  std::optional<Write> ResolveChangedRecord(const Start& start);
  bool CallsAgain(AbortFlag abortFlag) const;
  void ShowDuplicateMessage();
  void Tell(RecordMessage message);

  Display& display_;
  EntryHooks& hooks_;
  FormView& view_;
  FieldInput& input_;
  ShownRecord& record_;
  RecordSearch& search_;
  bool singleRecord_ = false;
};

}  // namespace estimating
