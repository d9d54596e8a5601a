// A thin skin over SQLite that turns each of its failures into a numbered error in words.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "store/record_access.h"

struct sqlite3;
struct sqlite3_stmt;

namespace estimating {

class Database {
 public:
  // Opens the existing file `path`; an empty file is an empty database. Another connection's lock
  // is waited for as long as `patience`. READ_ONLY raises ERR_STORE_MISSING where saves that wait
  // in the log, or an unfinished one, cannot be read without writing.
  Database(const std::filesystem::path& path, std::chrono::milliseconds patience,
           StoreAccess access = StoreAccess::READ_WRITE);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  void Execute(const std::string& sql);

  // False also after a failure that made SQLite undo the transaction by itself.
  bool InTransaction() const;

  // Undoes the open transaction, if there is one. Never raises.
  void RollBack() noexcept;

 private:
  friend class Statement;
  friend class Query;

  struct Closer {
    void operator()(sqlite3* connection) const;
  };

  void Connect(const std::string& name, int flags);
  void ConnectForReading();
  static int WaitWhileBusy(void* self, int attempts);
  [[noreturn]] void Raise(int result) const;

  std::filesystem::path path_;
  std::chrono::milliseconds patience_;
  std::chrono::steady_clock::time_point waitingSince_;
  std::unique_ptr<sqlite3, Closer> connection_;
};

// SQL that is compiled when first run, and then kept.
class Statement {
 public:
  Statement(Database& database, std::string sql) : database_(&database), sql_(std::move(sql)) {}

 private:
  friend class Query;

  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const;
  };

  Database* database_;
  std::string sql_;
  std::unique_ptr<sqlite3_stmt, Finalizer> compiled_;
};

// One run of a statement. Values are bound in the order of their places, and must outlive the run.
class Query {
 public:
  explicit Query(Statement& statement);
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;
  ~Query();

  Query& Bind(std::string_view bytes);
  Query& Bind(int64_t number);

  // Moves to the next row; false when there is none.
  bool NextRow();
  std::string_view Bytes(int column) const;
  int64_t Integer(int column) const;

  enum Outcome { DONE, NO_SUCH_ROW, DUPLICATE };
  // Runs a statement that changes rows.
  Outcome Change();

 private:
  Database& database_;
  sqlite3_stmt* statement_;
  int bound_ = 0;
};

}  // namespace estimating
