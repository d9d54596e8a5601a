// The first records of a file, kept in memory so that the names beside fields and list lines need
// no reading. It is never refreshed; what it does not hold is looked for in the file.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "records/data_file.h"

namespace estimating {

template <class Record>
class CodeTable {
 public:
  explicit CodeTable(DataFile<Record>& file) : file_(file) {}

  // Takes the first `capacity` records in key order that `keep` accepts. It may also change what is
  // kept of them.
  void Load(size_t capacity, const std::function<bool(Record&)>& keep = {}) {
    const KeyDefinition& key = file_.Description().layout.keys[0];
    for (Record record : file_.Walk()) {
      if (entries_.size() == capacity) break;
      if (!keep || keep(record)) entries_.emplace(key.KeyIn(RecordText(record)), record);
    }
  }

  // As the file's own Find and LookUp.
  std::optional<Record> Find(std::string_view code) {
    const auto entry = entries_.find(code);
    return entry == entries_.end() ? file_.Find(code) : entry->second;
  }
  Record LookUp(std::string_view code) {
    const auto entry = entries_.find(code);
    return entry == entries_.end() ? file_.LookUp(code) : entry->second;
  }

 private:
  DataFile<Record>& file_;
  std::map<std::string, Record, std::less<>> entries_;
};

}  // namespace estimating
