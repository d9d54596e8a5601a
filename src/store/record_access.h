// What a caller says to the record manager, and what it answers.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "store/file_layout.h"

namespace estimating {

// What a connection to the store may do.
enum class StoreAccess {
  READ_WRITE,
  // Writes nothing, and so also reads a store in a folder that it may not write to: a copy on
  // read-only media, or another user's folder with leave to read.
  READ_ONLY,
};

enum Operation {
  OP_INITIALIZE = -1,  // connects to the store
  OP_OPEN = 0,
  OP_CLOSE = 1,
  OP_INSERT = 2,
  OP_UPDATE = 3,      // rewrites the current record, its key included
  OP_DELETE = 4,      // the deleted record stays the place from which next and previous go on
  OP_READ_EQUAL = 5,  // the first record with the buffer's key
  OP_READ_NEXT = 6,
  OP_READ_PREVIOUS = 7,
  OP_READ_GREATER_OR_EQUAL = 9,
  OP_READ_FIRST = 12,
  OP_RESERVED_13 = 13,        // the record last read by position becomes current again
  OP_CREATE = 14,             // an empty file from `createHeaderArea`, in place of one that exists
  OP_GET_POSITION = 22,       // the current record's pair into `position` and `keyString`
  OP_READ_POSITION = 23,      // the record that this pair names
  OP_GET_SEARCH_PREFIX = 26,  // the filled part of the buffer's key into `keyPrefix`
  OP_GET_KEY = 27,            // the buffer's key into `keyString`
  OP_READ_LAST = 30,
  OP_DELETE_RANGE = 31,  // every record whose key 0 begins with `rangePrefix`
};

constexpr bool IsWrite(Operation operation) {
  return operation == OP_INSERT || operation == OP_UPDATE || operation == OP_DELETE;
}

// An answer that the caller tests. Failures are never a status: they come back in `errorCode`.
enum Status {
  STATUS_OK = 0,
  STATUS_NOT_FOUND = 1,
  STATUS_NO_CURRENT_RECORD = 2,
  STATUS_DUPLICATE_KEY = 5,
  STATUS_RECORD_CHANGED = 80,  // changed or removed by another station since it was read
};

// The record last read or written, as it was stored then. Updates and deletes go ahead only while
// the store still holds exactly this.
struct CurrentRecord {
  int64_t position = 0;  // 0 for none. A position is never given out twice.
  std::string image;

  bool operator==(const CurrentRecord&) const = default;
};

// The records that follow the current one, fetched along with it. Only the manager looks inside.
struct ReadAhead {
  std::vector<int64_t> positions;
  std::string images;
  size_t taken = 0;
  size_t batchSize = 0;
  bool reachedEnd = false;

  // It holds while the caller goes on in the same way and nothing has happened to the file.
  Operation direction = OP_READ_NEXT;
  int keyNumber = 0;
  std::string rangePrefix;
  uint64_t fileVersion = 0;
};

// One use of a file, with a buffer and a current record of its own. A failed read leaves both as
// they were.
struct RecordAccessBlock {
  std::string_view fileName;  // up to eight capitals and digits, kept alive by the caller
  int fileNumber = 0;         // given by an open or create; 0 while closed
  std::span<char> buffer;     // one record long

  Operation operation = OP_INITIALIZE;
  int keyNumber = 0;
  std::string rangePrefix;  // reads find only records whose key begins with this
  const EmptyFileHeader* createHeaderArea = nullptr;

  Status status = STATUS_OK;
  ErrorNumber errorCode = ERR_NONE;
  std::string statusDetail;  // what failed, in words

  int64_t position = 0;
  std::string keyString;
  std::string keyPrefix;

  CurrentRecord current;
  CurrentRecord readByPosition;
  ReadAhead readAhead;
};

// What the error box tells of the last call.
struct FileCall {
  std::string_view fileName;
  Operation operation = OP_INITIALIZE;
  Status status = STATUS_OK;
};

}  // namespace estimating
