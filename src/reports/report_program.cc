// The course of a run. Pages are in report_pages.cc, failures in report_errors.cc.
#include "reports/report_program.h"

#include "reports/report_file.h"

namespace estimating {
namespace {

constexpr std::string_view SUSPEND_TEXT =
    "Press <F10> to suspend printing.  Press <Esc> to terminate printing.";
constexpr std::string_view CONTINUE_TEXT = "Press <F10> to continue printing.";

}  // namespace

ReportProgram::ReportProgram(Frame& frame, const ShellOptions& shell)
    : Program(frame),
      files_(frame.Records(), frame.Session()),
      output_([this](const Error& error) { HandlePrinterError(error); }),
      shell_(shell),
      savedCaller_(session_.callingProgram) {}

void ReportProgram::ReportProgramMain() {
  // By default ChooseNextProgram leaves this in place after Esc and after a printed report of
  // everything; otherwise it puts the options program here.
  session_.nextProgram = savedCaller_;
  session_.programTitle = shell_.programTitle;
  if (!shell_.programName.empty()) session_.programName = shell_.programName;
  display_.ShowScreenHeader();
  if (shell_.setsSessionMarker) session_.sessionMarker = SESSION_MARKER_HANDED_ON;

  const ReportOptions options = Options();
  toScreen_ =
      shell_.destinationPosition > 0 && options.Is(shell_.destinationPosition, DESTINATION_SCREEN);
  // A program without range positions never counts as having everything selected.
  allSelected_ = shell_.rangePositions > 0 && options.HoldsBlanks(1, shell_.rangePositions);
  ParseReportOptions();

  RunReportBody();
  // Closing returns only when the output is delivered, so the viewer, if it comes next, finds a
  // finished report file.
  CloseAllFiles();
  const std::string handOverTarget = ChooseNextProgram();
  BeforeHandOver();
  frame_.HandOver(handOverTarget);
}

void ReportProgram::RunReportBody() {
  ConnectToData();
  // The hold comes before the tables are loaded, so that in a report the tables and the records
  // show the data of the same moment.
  HoldData();
  OpenAllFiles();
  OpenReportDestination();
  BuildHeadings();
  SetUpReportHeadings();

  ShowSuspendHint();
  const ProgressLayout& progress = shell_.progress;
  display_.SetNormalColours();
  display_.PrintAt(progress.labelPlace.row, progress.labelPlace.column, progress.label);
  RunRecordLoop();
  SettleWork();
  FinishReport();
}

void ReportProgram::ConnectToData() {
  if (shell_.enlargesHandleTable) frame_.EnlargeHandleTable();
  files_.Initialize();
}

void ReportProgram::OpenReportDestination() {
  reportFileName_ = toScreen_ ? ReportFilePath(session_) : std::string(PRINTER_DEVICE);
  TakeFreeFileNumber();
  // Opening is handed over as a function, so that it can be tried again when HandlePrinterError
  // returns.
  output_.Open([this] {
    Machine& machine = frame_.GetMachine();
    return toScreen_ ? machine.CreateReportFile(reportFileName_)
                     : machine.OpenPrinter(session_.UnlistedItem(PRINTER_ITEM));
  });
}

void ReportProgram::TakeFreeFileNumber() {
  const std::optional<int> number = AllocateFileNumber(session_.fileNumberState);
  if (!number) throw Error(ERR_NO_FILE_NUMBER, "There is no free file number for the report.");
  printFileNumber_ = *number;
}

void ReportProgram::CloseAllFiles() {
  // The data is let go first, so that a slow printer, for which Close waits, does not prolong the
  // hold.
  LetGoOfData();
  files_.CloseAllFiles();
  output_.Close();
  // 0 means that no number was taken, as when TakeFreeFileNumber threw; a number that was taken is
  // given back here.
  if (printFileNumber_ != 0) session_.fileNumberState.at(printFileNumber_) = 0;
  if (shell_.enlargesHandleTable) frame_.SetFileHandleCount(0);
}

bool ReportProgram::WorkOn(std::string_view shownKey) {
  BetweenRecords();
  if (shell_.pollsKeys) PollSuspendKeys();
  // Keys are polled before this, so after Esc the record is neither shown nor worked on.
  if (printingTerminated_) return false;
  display_.SetNormalColours();
  display_.PrintAt(shell_.progress.keyPlace.row, shell_.progress.keyPlace.column, shownKey);
  display_.ShowProgress();
  return true;
}

void ReportProgram::ShowSuspendHint() {
  if (!shell_.pollsKeys) return;
  display_.ClearAndShowMessage(SUSPEND_TEXT);
  display_.FlushKeyboard();
}

void ReportProgram::PollSuspendKeys() {
  const Key key = display_.PollKey();
  if (key == Key::ESC) printingTerminated_ = true;
  if (key != Key::F10) return;

  // Work is settled before the wait, which may last as long as the operator likes.
  SettleWork();
  display_.ClearAndShowMessage(CONTINUE_TEXT);
  // An F10 typed earlier would otherwise end the pause at once. During the pause other keys, Esc
  // included, are passed over.
  display_.FlushKeyboard();
  while (display_.WaitAnyKey() != Key::F10) continue;
  ShowSuspendHint();
}

std::string ReportProgram::ChooseNextProgram() {
  if (printingTerminated_) return std::string(NEXT_OPTIONS_PROGRAM);
  // A printed report of everything leads back to the caller with the options cleared; a report to
  // the screen goes on to the viewer, and a printed selection back to the options.
  if (allSelected_ && !toScreen_) {
    ClearReportOptions();
    return session_.callingProgram;
  }
  session_.nextProgram = NEXT_OPTIONS_PROGRAM;
  return std::string(toScreen_ ? NEXT_DISPLAY_PROGRAM : NEXT_OPTIONS_PROGRAM);
}

std::string ReportProgram::GoOnTo(std::string_view program) {
  return session_.nextProgram = program;
}

void ReportProgram::ClearReportOptions() {
  session_.reportOptions.clear();
  session_.secondOptions.clear();
}

}  // namespace estimating
