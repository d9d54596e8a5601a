/*
 * Carries a data-entry program from set-up to hand-over. RunEntryShell names the program in the
 * session, activates the first form, lets the hooks set up and open files, and then changes the
 * single record or runs the top menu. A refusal on the way only returns early, so RunMainLine
 * still reaches RunExitSequence, which LeaveAfterError uses too.
 */
#include "entry/entry_program.h"

#include <utility>

#include "entry/entry_menus.h"

namespace estimating {
namespace {

constexpr int PROGRESS_ROW = 10;

}  // namespace

EntryProgram::EntryProgram(Frame& frame, EntryOptions options)
    : Program(frame),
      files_(frame.Records(), session_),
      view_(frame, *this),
      help_(frame, *this, view_),
      input_(frame, *this, view_, help_),
      shownRecord_(*this, view_),
      search_(display_, *this, view_, input_, shownRecord_),
      writer_(display_, *this, view_, input_, shownRecord_, search_),
      options_(options) {}

Status EntryProgram::DispatchRecordOp(Operation operation) {
  return view_.ActiveForm().File().Perform(operation);
}

void EntryProgram::RunMainLine() {
  RunEntryShell();
  RunExitSequence();
}

void EntryProgram::RunEntryShell() {
  session_.programName = options_.programName;
  session_.nextProgram = session_.callingProgram;
  if (options_.receivesEvents) hookCode = HOOK_IDLE;
  view_.Activate(FirstForm());
  if (SetUpProgram() == ABORT_REJECT || !ShowTitleAndOpenFiles()) return;

  if (options_.singleRecordStart) {
    writer_.StartOnFirstRecord();
  } else {
    EntryMenus(frame_, *this, view_, help_, search_, writer_).RunTopMenu();
  }
}

bool EntryProgram::ShowTitleAndOpenFiles() {
  display_.ShowScreenHeader();
  display_.SetStatusColours();
  display_.ShowProgressMessage(PROGRESS_ROW, "*** Opening files ***");
  // Set before the table is enlarged, so that an error from here on still has CloseAllFiles put it
  // back.
  handlesToRestore_ = true;
  frame_.EnlargeHandleTable();
  files_.Initialize();
  return OpenAllFiles() != ABORT_REJECT;
}

void EntryProgram::CloseAllFiles() {
  files_.CloseAllFiles();
  // The flag is cleared before the attempt, so if the error below is raised, a second run of the
  // exit sequence neither tries again nor raises it again.
  if (std::exchange(handlesToRestore_, false) && frame_.SetFileHandleCount(0) != HANDLES_DONE &&
      options_.handleRestoreError != ERR_NONE) {
    throw Error(options_.handleRestoreError, "The limit on open files could not be put back.");
  }
}

void EntryProgram::RunExitSequence() {
  display_.ShowScreenHeader();
  CloseAllFiles();
  BeforeProgramExit();
  if (session_.nextProgram.empty()) return;
  display_.SetNormalColours();
  display_.ShowMessage(PROGRESS_ROW, "Loading next program.");
  display_.Flush();
  frame_.HandOver(session_.nextProgram);
}

}  // namespace estimating
