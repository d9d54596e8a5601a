/*
 * Turns the bytes of a report into lines that a test can compare.
 */
#include "support/report_text.h"

namespace estimating {

void SetUpForReports(Station& station) {
  station.parameters.companyName = "Acme Advertising";
  station.session.pageEject = "<EJECT>";
  station.session.normalPrintSetup = "<NORMAL>";
  station.session.widePrintSetup = "<WIDE>";
}

ReportLines LinesOf(std::string_view report) {
  ReportLines lines;
  // Cuts only at CR LF, so a lone CR or LF stays visible within its line. "a\r\n\r\nb" gives "a",
  // "" and "b<OPEN>".
  for (size_t end = report.find("\r\n"); end != std::string_view::npos; end = report.find("\r\n")) {
    lines.emplace_back(report.substr(0, end));
    report.remove_prefix(end + 2);
  }
  if (!report.empty()) lines.push_back(Concat(report, "<OPEN>"));
  return lines;
}

ReportLines Joined(std::initializer_list<ReportLines> parts) {
  ReportLines lines;
  for (const ReportLines& part : parts) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

}  // namespace estimating
