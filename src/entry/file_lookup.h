// A data file as the rows of a look-up window.
#pragma once

#include <string>

#include "records/record_file.h"
#include "runtime/lookup_window.h"

namespace estimating {

// The records whose key begins with `keyPrefix`: the rest of the key is the code, and the name is
// the field that the catalogue names. It reads on its own, and disturbs nothing of `file`.
class FileLookup final : public LookupSource {
 public:
  FileLookup(const RecordFile& file, std::string keyPrefix);

  std::vector<LookupRow> RowsFrom(std::string_view code, int count) override;
  std::vector<LookupRow> RowsBefore(std::string_view code, int count) override;

 private:
  std::vector<LookupRow> Collect(bool found, Operation onward, int count);

  std::string keyPrefix_;
  std::string buffer_;
  RecordFile reader_;
};

}  // namespace estimating
