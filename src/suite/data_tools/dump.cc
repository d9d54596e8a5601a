/*
 * Writes the records of a data file as text, as CSV under a header or as one plain line each.
 * RecordFile and the columns share the buffer `image`: a read fills it, and the line is made from
 * it before the next read.
 */
#include "suite/data_tools/dump.h"

#include <stdexcept>

#include "base/code_page.h"
#include "records/record_file.h"
#include "suite/data_tools/csv.h"
#include "suite/data_tools/sibling_columns.h"

namespace estimating::data_tools {
namespace {

// The header and the rows differ only in `valueOf`, which gives a column's name or its value.
template <class ValueOf>
std::string CsvLine(std::span<const Column> columns, ValueOf valueOf) {
  std::vector<std::string> values;
  values.reserve(columns.size());
  for (const Column& column : columns) values.emplace_back(valueOf(column));
  return ToUtf8(JoinCsvRow(values)) + "\r\n";
}

}  // namespace

void Dump(RecordManager& manager, const FileDescription& file, TextForm form,
          std::ostream& output) {
  const bool csv = form == TextForm::CSV;
  const std::span<const Column> columns =
      csv ? ColumnsOf(file.fileName) : std::span<const Column>();
  std::string image(file.layout.recordLength, ' ');
  RecordFile records(manager, file, image);
  // Taken before the first read and held until the end, so that changes by other stations do not
  // show halfway.
  const Snapshot snapshot(manager);

  if (csv) output << CsvLine(columns, [](const Column& column) { return column.name; });
  const auto valueInRecord = [&](const Column& column) { return column.ValueIn(image); };
  // Stops at the first failed write instead of reading the rest of the file for nothing.
  for (bool found = records.ReadFirst(); found && output; found = records.ReadNext()) {
    output << (csv ? CsvLine(columns, valueInRecord) : ToUtf8(image) + "\n");
  }
  // Flushing brings out a failure to write the last buffered bytes, and an earlier failure shows
  // here too.
  if (!output.flush()) {
    throw std::runtime_error(
        Concat("The dump of ", file.fileName, " could not be written in full."));
  }
}

}  // namespace estimating::data_tools
