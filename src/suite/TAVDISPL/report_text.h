// A report file as the rows that a reader sees: without the printer's strings, and with a rule for
// each page eject.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/session.h"
#include "suite/TAVDISPL/line_file.h"

namespace estimating::tavdispl {

// Where a row is. A line that holds an eject may make several rows.
struct RowPlace {
  int64_t lineOffset = 0;
  int rowOfLine = 0;

  bool operator==(const RowPlace&) const = default;
};

struct Row {
  std::string text;
  bool isRule = false;
};

class ReportText {
 public:
  // Opens the station's report file.
  explicit ReportText(const SessionBlock& session);

  Row RowAt(RowPlace place);

  // Nothing at the end, or at the beginning.
  std::optional<RowPlace> Next(RowPlace place);
  std::optional<RowPlace> Previous(RowPlace place);

  // An empty file has one empty row.
  RowPlace Last() { return Previous({file_.Size()}).value_or(RowPlace()); }

  // How much of the file lies before `place`.
  int PercentBefore(RowPlace place) const;

 private:
  struct ControlString {
    std::string bytes;
    bool ejects = false;
  };

  void AddControlString(std::string_view bytes, bool ejects);
  const ControlString* ControlStringAt(std::string_view text) const;
  // At least one.
  std::vector<Row> RowsOf(const LineFile::Line& line) const;

  LineFile file_;
  std::vector<ControlString> controlStrings_;  // the longest first
};

}  // namespace estimating::tavdispl
