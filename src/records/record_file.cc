/*
 * Moves records between one buffer and the record manager. A RecordFile keeps a single access
 * block, which carries the operation, key number, position and range prefix from call to call, so
 * what one call sets the next one sees. Perform opens the file on first need, stores any fixed key
 * and sends the block through AccessDataFile, which throws on failures and returns other outcomes
 * as a status. The named reads turn that status into a bool, and Require turns it into an error.
 */
#include "records/record_file.h"

#include <utility>

namespace estimating {

Status AccessDataFile(RecordManager& manager, RecordAccessBlock& block) {
  manager.PerformFileOperation(block);
  if (block.errorCode != ERR_NONE) throw Error(block.errorCode, block.statusDetail);
  return block.status;
}

RecordFile::RecordFile(RecordManager& manager, const FileDescription& description,
                       std::span<char> buffer, bool inUse)
    : manager_(manager),
      description_(description),
      inUse_(inUse),
      block_{.fileName = description.fileName, .buffer = buffer} {}

// Through a block without a buffer, because the first use may come with a record already typed.
void RecordFile::Open() {
  RecordAccessBlock opening{.fileName = block_.fileName, .operation = OP_OPEN};
  AccessDataFile(manager_, opening);
  // A zero fileNumber is how Perform knows that the file is still to be opened, so the number must
  // be carried over from the temporary block.
  block_.fileNumber = opening.fileNumber;
}

Status RecordFile::Perform(Operation operation, int keyNumber) {
  if (!inUse_) return STATUS_OK;
  const bool needsOpenFile =
      operation != OP_OPEN && operation != OP_CREATE && operation != OP_CLOSE;
  if (block_.fileNumber == 0 && needsOpenFile) Open();
  // Done before writes as well as reads, so the fixed key replaces whatever the caller put into
  // key 0.
  if (!description_.fixedKey.empty()) {
    description_.layout.keys[0].StoreKey(block_.buffer, description_.fixedKey);
  }

  block_.operation = operation;
  block_.keyNumber = keyNumber;
  const Status status = AccessDataFile(manager_, block_);
  // Kept apart because AimAt overwrites keyString with the key half of a position.
  if (operation == OP_GET_KEY) capturedKey_ = block_.keyString;
  if (operation == OP_READ_EQUAL && status != STATUS_OK) MarkMissing();
  return status;
}

void RecordFile::MarkMissing() {
  const bool unassigned =
      !description_.unassignedKey.empty() &&
      description_.layout.keys[0].BeginsWith(RecordText(), description_.unassignedKey);
  StoreText(description_.nameField.In(block_.buffer),
            unassigned ? description_.unassignedMarker : description_.marker);
}

bool RecordFile::Read(Operation operation, int keyNumber) {
  // Perform answers STATUS_OK for a file that is switched off, which without this test would pass
  // for a record found.
  return inUse_ && Perform(operation, keyNumber) == STATUS_OK;
}

void RecordFile::StartFrom(std::string_view key, int keyNumber) {
  const std::string kept(key);  // it may be a field of the buffer
  SetRecordText("");
  description_.layout.keys.at(keyNumber).StoreKey(block_.buffer, kept);
}

bool RecordFile::ReadEqual(std::string_view key, int keyNumber) {
  StartFrom(key, keyNumber);
  return Read(OP_READ_EQUAL, keyNumber);
}

bool RecordFile::ReadFrom(std::string_view key, int keyNumber) {
  StartFrom(key, keyNumber);
  return Read(OP_READ_GREATER_OR_EQUAL, keyNumber);
}

bool RecordFile::ReadPosition(const RecordPosition& place) {
  AimAt(place);
  return Read(OP_READ_POSITION, 0);
}

RecordPosition RecordFile::Position() {
  return Perform(OP_GET_POSITION) == STATUS_OK ? CapturedPosition() : RecordPosition();
}

void RecordFile::AimAt(const RecordPosition& place) {
  block_.position = place.position;
  block_.keyString = place.keyString;
}

void RecordFile::Require(Operation write, ErrorNumber error) {
  const Status status = Perform(write);
  // Failures of the manager were already thrown by AccessDataFile, so what gets past here is a
  // refusal; any but a duplicate key is put down to another station.
  if (status == STATUS_OK) return;
  const std::string_view what = write == OP_INSERT   ? "added to "
                                : write == OP_UPDATE ? "changed in "
                                                     : "removed from ";
  const std::string_view why = status == STATUS_DUPLICATE_KEY
                                   ? ": its key exists already."
                                   : ": another station has changed or removed it.";
  throw Error(error, Concat("A record could not be ", what, description_.fileName, why));
}

bool RecordFile::RemoveAll(std::string_view prefix) {
  // The delete takes its range from the field that KeepWithin sets for reads, so the reads' prefix
  // is set aside for this call.
  const std::string range = std::exchange(block_.rangePrefix, prefix);
  const bool removed = inUse_ && Perform(OP_DELETE_RANGE) == STATUS_OK;
  block_.rangePrefix = range;
  return removed;
}

void RecordFile::Create(const EmptyFileHeader& header) {
  block_.createHeaderArea = &header;
  Perform(OP_CREATE);
  block_.createHeaderArea = nullptr;
}

}  // namespace estimating
