// The data-entry shell: a program that maintains one file through a form. A program derives from
// this, holds its form, and overrides the hooks it needs (see hooks.h).
#pragma once

#include <optional>
#include <string_view>

#include "entry/field_input.h"
#include "entry/form.h"
#include "entry/form_help.h"
#include "entry/form_view.h"
#include "entry/hooks.h"
#include "entry/record_search.h"
#include "entry/record_writer.h"
#include "entry/shown_record.h"
#include "frame/program.h"
#include "records/data_files.h"

namespace estimating {

struct EntryOptions {
  std::string_view programName;
  bool receivesEvents = false;
  // No menus: the file's one record is changed, and the program ends.
  bool singleRecordStart = false;
  // Raised when the file-handle table cannot be put back; by default the program goes on.
  ErrorNumber handleRestoreError = ERR_NONE;
};

class EntryProgram : public Program, protected EntryHooks {
 protected:
  EntryProgram(Frame& frame, EntryOptions options);

  // The form that the program starts with. It is loaded before any other hook is called.
  virtual Form& FirstForm() = 0;

  // `nextProgram` is the calling menu by now. ABORT_REJECT from either of these ends the program.
  virtual AbortFlag SetUpProgram() { return ABORT_NONE; }
  // Reads what the program keeps for the whole run, and fits the form to it.
  virtual AbortFlag OpenAllFiles() { return ABORT_NONE; }

  // The last step before the hand-over, also after an error. May change `nextProgram`.
  virtual void BeforeProgramExit() {}

  // By default the operation goes to the active form's file and nowhere else.
  Status DispatchRecordOp(Operation operation) override;

  DataFiles files_;
  FormView view_;
  FormHelp help_;
  FieldInput input_;
  ShownRecord shownRecord_;
  RecordSearch search_;
  RecordWriter writer_;

 private:
  void RunMainLine() final;
  void LeaveAfterError() final { RunExitSequence(); }

  void RunEntryShell();
  bool ShowTitleAndOpenFiles();
  void CloseAllFiles();
  void RunExitSequence();

  EntryOptions options_;
  bool handlesToRestore_ = false;
};

}  // namespace estimating
