// The shell's share of every page: its top, its length, and the end of the last one.
#include "reports/report_program.h"

namespace estimating {
namespace {

constexpr int LEFT_MARGIN = 1;
constexpr std::string_view TERMINATED_TEXT = "*****  PRINTING TERMINATED BY THE OPERATOR *****";

}  // namespace

void ReportProgram::BuildHeadings() {
  heading_ = BuildPageHeading(shell_.reportTitle, LEFT_MARGIN, REPORT_CODE,
                              std::string(frame_.Parameters().companyName), shell_.pageWidth);
  // The clock is read once, so the date and the time belong to the same moment, and the pages that
  // follow share them.
  const DateTime now = frame_.Now();
  headingDate_ = HeadingDate(now);
  headingTime_ = HeadingTime(now);
}

void ReportProgram::PrintPageHeading() {
  StartPage();
  PrintHeadingLines();
}

void ReportProgram::StartPage() {
  if (pageNumber_ > 0) output_.PrintControl(session_.pageEject);
  const bool wide = shell_.pageWidth > NORMAL_PAGE_WIDTH;
  output_.PrintControl(wide ? session_.widePrintSetup : session_.normalPrintSetup);
  ++pageNumber_;
  // The count restarts before the heading is printed, so the two heading lines count towards the
  // page.
  output_.SetLinesOnPage(0);
}

void ReportProgram::PrintHeadingLines() {
  output_.PrintLineUsing(heading_.headingLine1, headingDate_, headingTime_, pageNumber_);
  output_.PrintLine(heading_.headingLine2);
}

void ReportProgram::NewPageIfReaching(int lines) {
  // With 57 lines on the page, 2 more make 59 and stay; 3 more make 60 and start a new page first.
  if (output_.LinesOnPage() + lines >= LINES_PER_PAGE) PrintPageHeading();
}

void ReportProgram::PrintEjectLine() {
  output_.PrintControl(session_.pageEject);
  output_.PrintLine();
}

void ReportProgram::PrintTerminatedLine() {
  if (printingTerminated_) output_.Print(TERMINATED_TEXT);
}

void ReportProgram::PrintClosingStrings() {
  output_.PrintControl(session_.normalPrintSetup);
  PrintEjectLine();
}

void ReportProgram::FinishReport() {
  // The words of termination go out before the eject, so they stand on the last page of the
  // report.
  PrintTerminatedLine();
  PrintClosingStrings();
}

}  // namespace estimating
