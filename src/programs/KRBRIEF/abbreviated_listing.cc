/*
 * Lists estimates with the sum of their lines by walking two files side by side. CheckReportRecord
 * moves the line file up to the estimate it is given, and ProcessReportRecord prints an estimate
 * that has lines there. Both depend on one shared position, lineInHand_ with the buffer of lines_:
 * OpenAllFiles sets it, and the summing loop leaves it at the first line that belongs to another
 * estimate. The estimates must therefore arrive in key order.
 */
#include "programs/KRBRIEF/abbreviated_listing.h"

namespace estimating::krbrief {
namespace {

constexpr ShellOptions SHELL{
    .programTitle = "Print Abbreviated Estimate List",
    .programName = "KRBRIEF",
    .reportTitle = "ABBREVIATED ESTIMATE RECORDS",
    .rangePositions = 16,
    .destinationPosition = 17,
};

constexpr std::string_view RANGE_LINE =
    R"(                       Client-Estimate \       \ thru \        \)";
constexpr std::string_view COLUMN_HEADINGS[] = {
    "                     Client Name                                       Total",
    "  Est #  Client-Job  Estimate Description                       Estimated Amount",
    "  -----  ----------  -----------------------------------------  ----------------",
};
constexpr std::string_view CLIENT_LINE =
    R"(                     \                                          \)";
constexpr std::string_view ESTIMATE_LINE =
    R"(  \  \   \  \-\  \   \                                      \      ##,###,###.##)";

}  // namespace

AbbreviatedListing::AbbreviatedListing(Frame& frame) : RecordLoop(frame, SHELL) {}

void AbbreviatedListing::ParseReportOptions() {
  SelectRange(CompleteEstimateRange(session_.reportOptions));
}

void AbbreviatedListing::OpenAllFiles() { lineInHand_ = lines_.ReadFrom(Range().from); }

void AbbreviatedListing::PrintPageHeading() {
  StartPage();
  output_.PrintLine();
  PrintHeadingLines();
  // With a blank start the heading shows 0001 to 9999 under a blank client instead of the stored
  // range.
  const KeyRange shown = IsBlank(Range().from) ? KeyRange{"    0001", "    9999"} : Range();
  output_.PrintLineUsing(RANGE_LINE, DashedKey(shown.from), DashedKey(shown.to));
  output_.PrintLine(" ");
  for (const std::string_view heading : COLUMN_HEADINGS) output_.PrintLine(heading);
}

// An estimate without lines is not listed, and lines without an estimate are passed over.
bool AbbreviatedListing::CheckReportRecord(const EstimateMasterRecord& estimate) {
  const std::string key = KeyOf(estimate);
  // With the line in hand at estimate 0002 and estimate 0003 of the same client asked for, this
  // jumps straight to 0003. A line already past the estimate is kept for a later one.
  if (lineInHand_ && KeyOf(lines_.Buffer()) < key) lineInHand_ = lines_.ReadFrom(key);
  return AtLineOf(estimate);
}

bool AbbreviatedListing::AtLineOf(const EstimateMasterRecord& estimate) {
  return lineInHand_ && lines_->estimateNumber.View() == estimate.estimateNumber.View() &&
         lines_->clientCode.View() == estimate.clientCode.View();
}

void AbbreviatedListing::ProcessReportRecord(const EstimateMasterRecord& estimate) {
  ++estimateCount_;
  // Keeps a client break and its estimate together: a blank line, the client's name and the
  // summary line.
  NewPageIfReaching(4);
  std::string_view jobNumber = estimate.jobNumber;
  if (!previousClient_ || *previousClient_ != estimate.clientCode.View()) {
    ClientBreak(estimate.clientCode);
    // Stands in for a blank job number on the first estimate under a client; on later ones the
    // blank is printed.
    if (IsBlank(jobNumber)) jobNumber = "0000";
  }
  PrintEstimateSummaryLine(estimate, jobNumber);
}

void AbbreviatedListing::ClientBreak(const Text<4>& clientCode) {
  if (previousClient_) output_.PrintLine(" ");
  previousClient_ = clientCode;
  output_.PrintLineUsing(CLIENT_LINE, files_.AccessClientFile().LookUp(clientCode).clientName);
}

void AbbreviatedListing::PrintEstimateSummaryLine(const EstimateMasterRecord& estimate,
                                                  std::string_view jobNumber) {
  Decimal total;
  // Stops one line beyond the estimate's last, so that line is in hand for the next estimate's
  // check.
  for (; AtLineOf(estimate); lineInHand_ = lines_.ReadNext()) {
    total += lines_->estimatedAmount.Value();
  }
  output_.PrintLineUsing(ESTIMATE_LINE, estimate.estimateNumber, estimate.clientCode, jobNumber,
                         estimate.jobDescription, total);
}

void AbbreviatedListing::FinishReport() {
  // Left out of a listing that was broken off, where the count would be partial.
  if (!PrintingTerminated()) PrintEstimateCountLine();
  PrintTerminatedLine();
  PrintClosingStrings();
}

void AbbreviatedListing::PrintEstimateCountLine() {
  output_.PrintLine();
  output_.PrintLine(Concat("     ", FreeNumber(estimateCount_), "  Estimates Printed."));
}

}  // namespace estimating::krbrief
