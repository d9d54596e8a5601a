/*
 * Cuts fixed positions out of an options string and turns them into key ranges, dates and display
 * keys. Field pads what is missing, so the methods built on it also work on a short string.
 */
#include "reports/report_options.h"

namespace estimating {
namespace {

constexpr int RANGE_WIDTH = 2 * ESTIMATE_KEY_WIDTH;

}  // namespace

std::string ReportOptions::Field(int position, int width) const {
  return LeftAligned(Mid(text_, position, width), width);
}

bool ReportOptions::HoldsBlanks(int position, int width) const {
  // Compares without padding, so positions beyond the end of the string do not count as blank.
  return Mid(text_, position, width) == Blanks(width);
}

KeyRange ReportOptions::Range(int position, int keyWidth) const {
  const std::string from = Field(position, keyWidth);
  const std::string to = Field(position + keyWidth, keyWidth);
  // With To alone, the blank From stays as the lower end, and the range runs from the lowest keys
  // up to To.
  if (!IsBlank(to)) return {from, to};
  return IsBlank(from) ? KeyRange::Everything(keyWidth) : KeyRange{from, from};
}

EstimateOrJobRange ReportOptions::EstimatesOrJobs() const {
  constexpr int JOBS = RANGE_WIDTH + 1;
  const bool byJob = HoldsBlanks(1, RANGE_WIDTH) && !HoldsBlanks(JOBS, RANGE_WIDTH);
  return {byJob, Range(byJob ? JOBS : 1, ESTIMATE_KEY_WIDTH)};
}

std::string ReportOptions::SortableDate(int position) const {
  // "122187" becomes "87" + "1221", that is "871221".
  return Field(position + 4, 2) + Field(position, 4);
}

KeyRange CompleteEstimateRange(std::string& reportOptions) {
  const ReportOptions given(reportOptions);
  const std::string client = given.Field(1, CLIENT_WIDTH);
  if (!IsBlank(client) && IsBlank(given.Field(CLIENT_WIDTH + 1, NUMBER_WIDTH))) {
    // Client "0007" becomes "0007000100079999". Whatever stood in To is replaced as well, while
    // options from position 17 on keep their place.
    reportOptions.replace(0, RANGE_WIDTH, Concat(client, "0001", client, "9999"));
  }
  return ReportOptions(reportOptions).Range(1, ESTIMATE_KEY_WIDTH);
}

std::string DashedKey(std::string_view key) {
  if (Length(key) < ESTIMATE_KEY_WIDTH) return std::string(key);
  return Concat(Left(key, CLIENT_WIDTH), "-", key.substr(CLIENT_WIDTH, NUMBER_WIDTH));
}

}  // namespace estimating
