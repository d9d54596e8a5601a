// One file as a table of the database: a row holds a record's exact image, its position and its
// keys. All the SQL that touches records is here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/database.h"
#include "store/file_layout.h"
#include "store/record_access.h"

namespace estimating {

class KeyedTable {
 public:
  // Requires a `name` of capitals and digits, and a sound layout.
  KeyedTable(Database& database, std::string name, FileLayout layout);

  const std::string& Name() const { return name_; }
  const FileLayout& Layout() const { return layout_; }

  // Makes the table anew, empty.
  void Create();

  // Carries out one of the reading operations.
  Status Read(RecordAccessBlock& block);

  // These require an open write transaction.
  Status Insert(RecordAccessBlock& block, int64_t position);
  Status Update(RecordAccessBlock& block);
  Status Delete(const RecordAccessBlock& block);
  Status DeleteRange(std::string_view prefix);

  // What was read ahead before this call is not served after it.
  void ForgetReadAhead() { ++version_; }

  // Takes the place of `replaced`, whose read-ahead is not served either.
  void Succeed(const KeyedTable& replaced) { version_ = replaced.version_ + 1; }

 private:
  // The ways through the file in the order of one key.
  struct KeyOrder {
    Statement from, after, before, last;
  };

  size_t ColumnOf(size_t keyNumber) const;
  std::vector<std::string> StoredKeys(std::string_view image) const;
  std::string_view ImageIn(const Query& query, int column) const;

  Status ReadEqual(RecordAccessBlock& block);
  Status ReadPosition(RecordAccessBlock& block);
  Status ReadFrom(RecordAccessBlock& block, std::string_view key);
  Status ReadOn(RecordAccessBlock& block);
  Status Fetch(RecordAccessBlock& block, Query& query, Operation direction, size_t batchSize);
  Status TakeFetched(RecordAccessBlock& block) const;

  Database& database_;
  std::string name_;
  FileLayout layout_;
  std::vector<size_t> storedKeys_;  // the key numbers that have a column: twins share one
  std::vector<KeyOrder> orders_;
  Statement byPosition_, insert_, update_, delete_, deleteRange_;
  uint64_t version_ = 1;
};

}  // namespace estimating
