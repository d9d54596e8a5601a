/*
 * Ties a write batch to the report's output and lays out the journal's headings and messages,
 * keeping the page's line count in step.
 */
#include "reports/journal_program.h"

namespace estimating {
namespace {

// One more than are printed.
constexpr int JOURNAL_HEADING_LINES = 9;

}  // namespace

JournalProgram::JournalProgram(Frame& frame, const ShellOptions& shell)
    : ReportProgram(frame, shell),
      batch_(frame.Records(), frame.GetMachine().GetClock(), output_) {}

void JournalProgram::PrintJournalHeading(std::string_view columnHeading,
                                         std::string_view columnRule) {
  StartPage();
  output_.PrintLine();
  PrintHeadingLines();
  for (int blank = 0; blank < 3; ++blank) output_.PrintLine();
  output_.PrintLine(columnHeading);
  output_.PrintLine(columnRule);
  // Has to come last, because each PrintLine above raises the count that this sets.
  output_.SetLinesOnPage(JOURNAL_HEADING_LINES);
}

void JournalProgram::PrintJournalMessage(std::string_view messageText) {
  // Asked once for all three lines, before the first is printed, so that a page break cannot part
  // them.
  NewPageIfExceeding(3);
  output_.PrintLine(" ");
  output_.PrintLine(Concat("     ", messageText));
  output_.PrintLine(" ");
}

}  // namespace estimating
