/*
 * Feeds a look-up window from a data file through a reader and buffer of its own. Both row
 * requests position by prefix and code, then let Collect step through the records until it has
 * enough or the prefix ends.
 */
#include "entry/file_lookup.h"

#include <algorithm>

namespace estimating {

FileLookup::FileLookup(const RecordFile& file, std::string keyPrefix)
    : keyPrefix_(std::move(keyPrefix)),
      buffer_(file.RecordText()),
      reader_(file.Manager(), file.Description(), buffer_, file.InUse()) {}

std::vector<LookupRow> FileLookup::RowsFrom(std::string_view code, int count) {
  return Collect(reader_.ReadFrom(Concat(keyPrefix_, code)), OP_READ_NEXT, count);
}

std::vector<LookupRow> FileLookup::RowsBefore(std::string_view code, int count) {
  if (!reader_.InUse()) return {};
  // If nothing is found from the code on, the rows before it start at the file's last record.
  const Operation start =
      reader_.ReadFrom(Concat(keyPrefix_, code)) ? OP_READ_PREVIOUS : OP_READ_LAST;
  std::vector<LookupRow> rows =
      Collect(reader_.Perform(start) == STATUS_OK, OP_READ_PREVIOUS, count);
  // Read backward, the rows before C come as B, A; the window gets A, B.
  std::ranges::reverse(rows);
  return rows;
}

std::vector<LookupRow> FileLookup::Collect(bool found, Operation onward, int count) {
  const FileDescription& description = reader_.Description();
  std::vector<LookupRow> rows;
  for (; found && std::ssize(rows) < count; found = reader_.Perform(onward) == STATUS_OK) {
    const std::string key = description.layout.keys[0].KeyIn(buffer_);
    if (!key.starts_with(keyPrefix_)) break;
    // With prefix "01", key "010007" gives code "0007".
    rows.push_back({key.substr(keyPrefix_.size()),
                    std::string(description.nameField.In(reader_.RecordText()))});
  }
  return rows;
}

}  // namespace estimating
