// A data file with its record's type.
#pragma once

#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "records/record_file.h"

namespace estimating {

template <class Record>
class RecordWalk;

// All of a record's key 0.
template <class Record>
std::string WholeKeyOf(const Record& record) {
  static const KeyDefinition& key = DescriptionOf(Record::FILE_NAME).layout.keys[0];
  return key.KeyIn(RecordText(record));
}

// What goes beside a code on the screen: the record's name, or the file's words for a missing one.
struct CodeName {
  std::string name;
  bool found = true;
};

template <class Record>
class DataFile final : public RecordFile {
 public:
  explicit DataFile(RecordManager& manager, bool inUse = true)
      : RecordFile(manager, DescriptionOf(Record::FILE_NAME), RecordBytes(buffer_), inUse) {}

  // Records are read into the buffer and written from it.
  Record& Buffer() { return buffer_; }
  Record* operator->() { return &buffer_; }

  Status Insert(const Record& record) {
    buffer_ = record;
    return Perform(OP_INSERT);
  }

  // An insert that must succeed, or ERR_POSTING is raised.
  void Add(const Record& record) {
    buffer_ = record;
    Require(OP_INSERT);
  }

  // The rest only read, and disturb neither the buffer nor the current record: they are safe on a
  // file that a form lies over, and within one another. To them a file that is switched off is
  // empty.

  std::optional<Record> Find(std::string_view key, int keyNumber = 0) {
    if (!Reader().ReadEqual(key, keyNumber)) return std::nullopt;
    return Reader().buffer_;
  }

  // The record; or, when there is none, a blank one with the key and the file's marker.
  Record LookUp(std::string_view key, int keyNumber = 0) {
    Reader().ReadEqual(key, keyNumber);
    return Reader().buffer_;
  }

  CodeName NameOf(std::string_view key) {
    const bool found = Reader().ReadEqual(key);
    return {std::string(Description().nameField.In(Reader().RecordText())), found};
  }

  // The record of a file that holds one at most; a blank one while it holds none.
  Record Only() { return First().value_or(Record()); }

  // The first record whose key begins with `prefix`.
  std::optional<Record> First(std::string_view prefix = "", int keyNumber = 0) {
    const KeyDefinition& key = Description().layout.keys.at(keyNumber);
    if (!Reader().ReadFrom(prefix, keyNumber) || !key.BeginsWith(Reader().RecordText(), prefix)) {
      return std::nullopt;
    }
    return Reader().buffer_;
  }

  // The records whose key begins with `prefix`, in key order. The file may be written meanwhile.
  RecordWalk<Record> Walk(std::string_view prefix = "", int keyNumber = 0) {
    return {*this, prefix, std::nullopt, keyNumber};
  }

  // The records from `key` to the end of the file.
  RecordWalk<Record> WalkFrom(std::string_view key, int keyNumber = 0) {
    return {*this, "", key, keyNumber};
  }

 private:
  DataFile& Reader() {
    if (!reader_) reader_ = std::make_unique<DataFile>(Manager(), InUse());
    return *reader_;
  }

  Record buffer_;
  std::unique_ptr<DataFile> reader_;
};

// A single pass over records, for a range-based for.
template <class Record>
class RecordWalk {
 public:
  RecordWalk(const DataFile<Record>& file, std::string_view prefix,
             std::optional<std::string_view> start, int keyNumber)
      : reader_(file.Manager(), file.InUse()), keyNumber_(keyNumber) {
    reader_.KeepWithin(prefix);
    found_ = start ? reader_.ReadFrom(*start, keyNumber) : reader_.ReadFirst(keyNumber);
  }

  // The place of the record in hand.
  RecordPosition Position() { return reader_.Position(); }

  struct Iterator {
    RecordWalk* walk;

    const Record& operator*() const { return walk->reader_.Buffer(); }
    void operator++() { walk->found_ = walk->reader_.ReadNext(walk->keyNumber_); }
    bool operator==(std::default_sentinel_t) const { return !walk->found_; }
  };

  Iterator begin() { return {this}; }
  std::default_sentinel_t end() { return {}; }

 private:
  DataFile<Record> reader_;
  int keyNumber_;
  bool found_ = false;
};

}  // namespace estimating
