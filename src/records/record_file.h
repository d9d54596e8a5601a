// A data file seen as bytes: a buffer, a current record, and the moves between records. DataFile
// gives the buffer its type.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "records/catalogue.h"
#include "store/record_manager.h"

namespace estimating {

// Hands `block` to the record manager, and raises the failure that it reports, if any.
Status AccessDataFile(RecordManager& manager, RecordAccessBlock& block);

// Names one record for as long as it keeps its key.
struct RecordPosition {
  int64_t position = 0;
  std::string keyString;

  bool operator==(const RecordPosition&) const = default;
};

class RecordFile {
 public:
  // Keeps `description` and `buffer`, which is one record long.
  RecordFile(RecordManager& manager, const FileDescription& description, std::span<char> buffer,
             bool inUse = true);
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  virtual ~RecordFile() = default;

  const FileDescription& Description() const { return description_; }
  RecordManager& Manager() const { return manager_; }
  bool InUse() const { return inUse_; }

  std::string_view RecordText() const { return {block_.buffer.data(), block_.buffer.size()}; }
  void SetRecordText(std::string_view image) { StoreText(block_.buffer, image); }

  // Any operation, on the buffer as it stands. A file that is switched off answers STATUS_OK to
  // everything and does nothing. A missed OP_READ_EQUAL puts the file's marker into the buffer.
  Status Perform(Operation operation, int keyNumber = 0);

  // The named moves, to which a file that is switched off is empty. A key is its fields one after
  // the other; the buffer is blanked first and where the key runs out, so after a miss it holds
  // nothing but the key and, from ReadEqual, the marker.
  bool ReadEqual(std::string_view key, int keyNumber = 0);
  bool ReadFrom(std::string_view key, int keyNumber = 0);
  bool ReadFirst(int keyNumber = 0) { return Read(OP_READ_FIRST, keyNumber); }
  bool ReadNext(int keyNumber = 0) { return Read(OP_READ_NEXT, keyNumber); }
  bool ReadPosition(const RecordPosition& place);

  // From now on, reads other than ReadEqual find only records whose key begins with `prefix`.
  void KeepWithin(std::string_view prefix) { block_.rangePrefix = prefix; }

  // The place of the current record.
  RecordPosition Position();
  // Names the record for the next OP_READ_POSITION.
  void AimAt(const RecordPosition& place);
  // The answers to the last OP_GET_POSITION, OP_GET_KEY and OP_GET_SEARCH_PREFIX.
  RecordPosition CapturedPosition() const { return {block_.position, block_.keyString}; }
  const std::string& CapturedKey() const { return capturedKey_; }
  const std::string& KeyPrefix() const { return block_.keyPrefix; }

  // The current record as it was read, and the way back to it. Resume leaves the buffer alone.
  const CurrentRecord& Current() const { return block_.current; }
  void Resume(const CurrentRecord& current) { block_.current = current; }

  // Writes that must succeed, or `error` is raised. Rewrite and Remove act on the current record.
  void Require(Operation write, ErrorNumber error = ERR_POSTING);
  void Rewrite() { Require(OP_UPDATE); }
  void Remove(ErrorNumber error = ERR_POSTING) { Require(OP_DELETE, error); }

  // Removes every record whose key 0 begins with `prefix`. False when there was none.
  bool RemoveAll(std::string_view prefix);

  // Replaces the file by an empty one.
  void Create(const EmptyFileHeader& header);

 private:
  void Open();
  bool Read(Operation operation, int keyNumber);
  void StartFrom(std::string_view key, int keyNumber);
  void MarkMissing();

  RecordManager& manager_;
  const FileDescription& description_;
  bool inUse_;
  RecordAccessBlock block_;
  std::string capturedKey_;
};

}  // namespace estimating
