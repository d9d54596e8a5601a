// The shell of every report and batch program: the order of a run, its destination, its pages, the
// operator's keys, the printer's failures and the ways out. Most programs stand on it through
// Report (report.h), or through JournalProgram or Posting when they write records.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/program.h"
#include "records/data_files.h"
#include "reports/report_options.h"
#include "reports/report_output.h"
#include "reports/shell_options.h"

namespace estimating {

inline constexpr std::string_view PRINTER_DEVICE = "LPT1:";
inline constexpr int LINES_PER_PAGE = 60;

inline constexpr std::string_view NEXT_OPTIONS_PROGRAM = "TAVROPTS";
inline constexpr std::string_view NEXT_DISPLAY_PROGRAM = "TAVDISPL";

class ReportProgram : public Program {
 protected:
  ReportProgram(Frame& frame, const ShellOptions& shell);

  // The hooks, in the order of a run. None needs to call the one it overrides.

  // The destination and `allSelected` are known already.
  virtual void ParseReportOptions() {}
  // Opens the data and the destination, and calls the hooks down to FinishReport.
  virtual void RunReportBody();
  // Loads the program's tables, before the destination is touched. Files open as they are used.
  virtual void OpenAllFiles() {}
  // The output is open and the heading lines are built: the place for a first page heading.
  virtual void SetUpReportHeadings() {}
  virtual void RunRecordLoop() {}
  // By default PrintTerminatedLine and PrintClosingStrings.
  virtual void FinishReport();
  // Returns the program to hand over to: by default the viewer, the options or the caller. The
  // first error exit calls it too, for its changes to the session alone.
  virtual std::string ChooseNextProgram();
  // The run has succeeded and its output is delivered. No error exit calls this.
  virtual void BeforeHandOver() {}

  // By default StartPage and PrintHeadingLines.
  virtual void PrintPageHeading();
  // The first step of every error exit, also of one that follows a failed hand-over: the place to
  // take out of the session what only a run that succeeded may hand on.
  virtual void BeforeErrorExit() {}
  // In the first error exit, the last chance to print what was done and is not yet on a line.
  virtual void FinishAfterError() {}

  // For the hooks to use.

  ReportOptions Options() const { return ReportOptions(session_.reportOptions); }
  bool ToScreen() const { return toScreen_; }
  bool PrintingTerminated() const { return printingTerminated_; }

  // Raises the handle count where the program asks for it, and connects to the store. For a program
  // that replaces RunReportBody.
  void ConnectToData();

  // Ejects the page before, if any, and sets the printer up, leaving the line open. The page number
  // goes up and the count of lines starts again.
  void StartPage();
  void PrintHeadingLines();
  // The next page is page 1, and StartPage puts no eject before it.
  void RestartPageNumbers() { pageNumber_ = 0; }
  // A page heading when `lines` more would reach the last line of the page, or go beyond it.
  void NewPageIfReaching(int lines);
  void NewPageIfExceeding(int lines) { NewPageIfReaching(lines - 1); }

  // The eject, ending the line.
  void PrintEjectLine();
  // After Esc, the words that say so. The line stays open.
  void PrintTerminatedLine();
  // Puts the printer back to normal print, and PrintEjectLine.
  void PrintClosingStrings();

  // To be called for each record of a run, with its key as the operator should see it. Obeys F10;
  // false after Esc.
  bool WorkOn(std::string_view shownKey);

  // For ChooseNextProgram: makes `program` the session's next program, and returns it.
  std::string GoOnTo(std::string_view program);
  std::string ReturnToCaller() { return GoOnTo(savedCaller_); }
  void ClearReportOptions();

  DataFiles files_;
  ReportOutput output_;

 private:
  // Thrown when the operator gives up on the printer. The error trap lets it pass.
  struct PrinterGivenUp {};

  // How a run holds the data. A report sees it as it was at one moment; JournalProgram writes.
  virtual void HoldData() { snapshot_.emplace(frame_.Records()); }
  virtual void BetweenRecords() {}
  virtual void SettleWork() {}  // before the operator is awaited, and after the last record
  virtual void LetGoOfData() { snapshot_.reset(); }

  void RunMainLine() final;
  void ReportProgramMain();
  void OpenReportDestination();
  void TakeFreeFileNumber();
  void BuildHeadings();
  void CloseAllFiles();

  void ShowSuspendHint();
  void PollSuspendKeys();

  void HandlePrinterError(const Error& error);
  void OnRunTimeError() final { LetGoOfData(); }
  void LeaveAfterError() final { LeaveReportProgram(); }
  void LeaveReportProgram();
  void SalvageOutput();

  const ShellOptions shell_;
  const std::string savedCaller_;
  std::optional<Snapshot> snapshot_;
  bool toScreen_ = false;
  bool allSelected_ = false;

  std::string reportFileName_;
  int printFileNumber_ = 0;
  PageHeading heading_;
  std::string headingDate_;
  std::string headingTime_;
  int pageNumber_ = 0;

  bool printingTerminated_ = false;
  bool printerGivenUp_ = false;
  int errorExitCount_ = 0;
};

}  // namespace estimating
