/*
 * Turns the bytes of a report file into display rows and steps through them in both directions.
 * The constructor collects the session's printer strings; RowsOf strips them from a line and makes
 * a rule of each eject. No rows are kept: RowAt, Next and Previous read and split the line afresh
 * from the offset in a RowPlace.
 */
#include "suite/TAVDISPL/report_text.h"

#include <algorithm>

#include "reports/report_file.h"

namespace estimating::tavdispl {

ReportText::ReportText(const SessionBlock& session) : file_(ReportFilePath(session)) {
  AddControlString(session.pageEject, true);
  AddControlString(session.widePrintSetup, false);
  AddControlString(session.normalPrintSetup, false);
  // With the longest first, a string that begins with a shorter one is matched whole. The stable
  // sort leaves the eject ahead of setup strings of the same length, so it wins if they are equal.
  std::ranges::stable_sort(controlStrings_, std::greater(),
                           [](const ControlString& control) { return control.bytes.size(); });
}

// The file is read line by line, so a string with a line ending in it is met in pieces.
void ReportText::AddControlString(std::string_view bytes, bool ejects) {
  while (!bytes.empty()) {
    const std::string_view piece = bytes.substr(0, bytes.find_first_of("\r\n"));
    if (!piece.empty()) controlStrings_.push_back({std::string(piece), ejects});
    bytes.remove_prefix(std::min(piece.size() + 1, bytes.size()));
  }
}

const ReportText::ControlString* ReportText::ControlStringAt(std::string_view text) const {
  for (const ControlString& control : controlStrings_) {
    if (text.starts_with(control.bytes)) return &control;
  }
  return nullptr;
}

std::vector<Row> ReportText::RowsOf(const LineFile::Line& line) const {
  std::string_view rest = line.text;
  if (line.next == file_.Size() && rest.ends_with(REPORT_END_MARKER)) {
    rest.remove_suffix(REPORT_END_MARKER.size());
  }

  std::vector<Row> rows;
  std::string text;
  while (!rest.empty()) {
    const ControlString* control = ControlStringAt(rest);
    if (control == nullptr) {
      if (rest.front() != '\r') text += rest.front();
    } else if (control->ejects) {
      if (!IsBlank(text)) rows.push_back({text});
      rows.push_back({.isRule = true});
      text.clear();
    }
    rest.remove_prefix(control == nullptr ? 1 : control->bytes.size());
  }
  // A line of nothing but an eject gives the rule alone, a blank line one blank row. "ab", eject,
  // "cd" gives three rows: text, rule, text.
  if (rows.empty() || !IsBlank(text)) rows.push_back({text});
  return rows;
}

Row ReportText::RowAt(RowPlace place) {
  return RowsOf(file_.LineAt(place.lineOffset)).at(place.rowOfLine);
}

std::optional<RowPlace> ReportText::Next(RowPlace place) {
  const LineFile::Line line = file_.LineAt(place.lineOffset);
  if (++place.rowOfLine < std::ssize(RowsOf(line))) return place;
  if (line.next == file_.Size()) return std::nullopt;
  return RowPlace{line.next};
}

std::optional<RowPlace> ReportText::Previous(RowPlace place) {
  // Last() relies on this: row 0 at Size() falls to -1 and so leads to the line before.
  if (--place.rowOfLine >= 0) return place;
  if (place.lineOffset == 0) return std::nullopt;
  const int64_t start = file_.StartOfLineBefore(place.lineOffset);
  return RowPlace{start, static_cast<int>(RowsOf(file_.LineAt(start)).size()) - 1};
}

int ReportText::PercentBefore(RowPlace place) const {
  // The divisor of at least 1 avoids a division by zero for an empty file.
  return static_cast<int>(place.lineOffset * 100 / std::max<int64_t>(file_.Size(), 1));
}

}  // namespace estimating::tavdispl
