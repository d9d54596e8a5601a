// KRPAST: looks at the billing history and corrects it by hand. While the operator browses, the
// record in the form is always the one under the window's bar, and the one that a change or a
// delete acts on.
#pragma once

#include "entry/entry_program.h"
#include "programs/KRPAST/field_checks.h"
#include "programs/KRPAST/history_form.h"
#include "programs/KRPAST/history_window.h"

namespace estimating::krpast {

class HistoryProgram final : public EntryProgram {
 public:
  explicit HistoryProgram(Frame& frame)
      : EntryProgram(frame, {.programName = "KRPAST", .receivesEvents = true}) {}

 private:
  Form& FirstForm() override { return form_; }
  AbortFlag OpenAllFiles() override;
  void HandleShellEvent(ShellEvent& event) override;
  Status DispatchRecordOp(Operation operation) override;

  AbortFlag AfterFieldInAdd(const AcceptedField& field) override;
  AbortFlag AfterFieldInChange(const AcceptedField& field) override;
  AbortFlag BeforeChange() override;
  AbortFlag BeforeSearchEntry() override;
  AbortFlag CheckSearchMatch() override;
  bool ChooseRecordAfterWrite() override { return LoadWindowAtRecord(); }
  void ShowFieldLookups(int field) override;
  LookupChoice SelectLookupFile(int field) override;

  void StartNewRecord();
  Status InsertRecord();
  void ShowAddList();

  // Returns the key that the shell is to act on.
  Key HandleHistoryKey(Key key);
  // False when the classification has no history left.
  bool LoadWindowAtRecord();
  void ReadCursorEntry();
  void ShowBrowseWindow();
  Status StepOverClassification(Operation step);
  Status DeleteHistoryGroup();

  HistoryFile& history_ = files_.AccessEstimateHistoryFile();
  EstimateHistoryRecord& record_ = history_.Buffer();
  Form form_{history_, HistoryForm(record_)};
  HistoryNames names_{files_};
  FieldChecks checks_{display_, files_, form_, names_};
  HistoryList list_{history_};
  HistoryWindow window_{display_, list_, names_};

  HistoryEntries addList_;  // the last records inserted in this run
  bool deleteAllRequested_ = false;
};

}  // namespace estimating::krpast
