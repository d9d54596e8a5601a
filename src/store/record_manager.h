// The record manager: keyed files of fixed-width records, which several stations may read and write
// at once. It knows no file by name; a file is the layout it was created with.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string_view>

#include "store/file_layout.h"
#include "store/record_access.h"

namespace estimating {

// One station's connection to the store. A write outside a Transaction is durable when it returns.
// Reading never holds up another station's writing.
class RecordManager {
 public:
  static constexpr std::string_view STORE_NAME = "estimating.db";

  static constexpr std::chrono::seconds PATIENCE{30};

  // Touches nothing until first used. A store that another station is writing to is waited for as
  // long as `patience`, after which the call fails with ERR_STORE_BUSY. With READ_ONLY every write
  // fails with ERR_STORE_IO.
  explicit RecordManager(std::filesystem::path dataFolder,
                         std::chrono::milliseconds patience = PATIENCE,
                         StoreAccess access = StoreAccess::READ_WRITE);
  RecordManager(std::filesystem::path dataFolder, StoreAccess access)
      : RecordManager(std::move(dataFolder), PATIENCE, access) {}
  ~RecordManager();

  // Carries out `block.operation`. Answers in `status`; a failure comes back in `errorCode` and
  // `statusDetail`, and nothing is raised.
  void PerformFileOperation(RecordAccessBlock& block);

  // Makes a store without files in the data folder, which exists and holds no store yet.
  void CreateStore();

  // Makes an empty file, in place of one of that name that exists.
  void CreateFile(std::string_view fileName, const FileLayout& layout);

  // Called whenever the operator presses a key: what is read from now on is no older than that key.
  void ForgetReadAhead();

  // Lets go of the store. Files that were open must be opened again.
  void Disconnect();

  const FileCall& LastCall() const { return lastCall_; }

  // Puts another name in the error box's place for the file, such as that of a report's
  // destination. The caller keeps `fileName` alive.
  void NameLastFile(std::string_view fileName) { lastCall_.fileName = fileName; }

 private:
  friend class Transaction;
  friend class Snapshot;
  class Connection;

  Connection& Connected();

  std::filesystem::path path_;
  std::chrono::milliseconds patience_;
  StoreAccess access_;
  std::unique_ptr<Connection> connection_;
  FileCall lastCall_;
};

// All or nothing: what is written during its life is undone unless Commit is called. Meanwhile
// other stations wait to write, so nothing read can change, and the operator or the printer must
// never be waited for. Transactions do not nest.
class Transaction {
 public:
  explicit Transaction(RecordManager& manager);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  // Returns when the writes are durable, or raises.
  void Commit();

 private:
  RecordManager::Connection& connection_;
  bool committed_ = false;
};

// During its life every read sees the data as it was at one moment. Nothing may be written.
class Snapshot {
 public:
  explicit Snapshot(RecordManager& manager);
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;
  ~Snapshot();

 private:
  RecordManager::Connection& connection_;
};

}  // namespace estimating
