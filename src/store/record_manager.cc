/*
 * Carries out record operations over one SQLite connection, which is made when first needed.
 * PerformFileOperation passes a block to Connection::Perform and turns a raised Error into the
 * block's error fields. Opening a file gives the block a number, by which later operations find
 * the table. Writes go through Writing, which joins an open Transaction or wraps the write in one
 * of its own. `state_` follows the transaction, and each beginning drops the read-ahead and the
 * known last position, since other stations may have written in between.
 */
#include "store/record_manager.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include "base/fields.h"
#include "store/database.h"
#include "store/keyed_table.h"

namespace estimating {
namespace {

// A file's name becomes part of SQL, so only the plainest will do.
std::string CheckedName(std::string_view fileName) {
  const auto plain = [](char c) { return IsDigit(c) || (c >= 'A' && c <= 'Z'); };
  // The test for emptiness is needed because `all_of` holds for an empty name. Lower case is
  // refused; SQLite would take names that differ only in case for the same table.
  if (fileName.empty() || fileName.size() > 8 || !std::ranges::all_of(fileName, plain)) {
    throw Error(ERR_INTERNAL, "A file's name is up to eight capitals and digits.");
  }
  return std::string(fileName);
}

}  // namespace

class RecordManager::Connection {
 public:
  Connection(const std::filesystem::path& path, std::chrono::milliseconds patience,
             StoreAccess access)
      : database_(path, patience, access) {}

  Status Perform(RecordAccessBlock& block);
  void CreateStore();
  void CreateFile(std::string_view fileName, const FileLayout& layout);
  void ForgetReadAhead();

  void BeginSnapshot();
  void BeginWriting();
  void Commit();
  void RollBack() noexcept;

 private:
  // READING belongs to a Snapshot. WRITING belongs to a Transaction or to a single write, and is
  // the one state in which Writing joins in.
  enum class State { IDLE, READING, WRITING };

  Status Open(RecordAccessBlock& block);
  Status Create(RecordAccessBlock& block);
  Status PerformOnOpenFile(RecordAccessBlock& block);
  std::vector<std::unique_ptr<KeyedTable>>::iterator FindTable(std::string_view fileName);
  int64_t NewPosition();
  void Begin(State state, Statement& statement);

  // Runs `write` within the open transaction, or in one of its own.
  template <class Write>
  Status Writing(Write write);

  // Declared first, so that it is built before the statements and tables that refer to it and
  // destroyed after them.
  Database database_;
  Statement beginReading_{database_, "BEGIN"};
  // Takes the write lock at once, so the wait for another station comes before any work. A plain
  // BEGIN would ask for the lock only at the first write, and could then be refused midway.
  Statement beginWriting_{database_, "BEGIN IMMEDIATE"};
  Statement commit_{database_, "COMMIT"};
  // In SQLite a blob never equals a text, so the cast makes the names comparable whichever way
  // they are bound.
  Statement readLayout_{database_, "SELECT layout FROM file_layouts WHERE name = CAST(? AS TEXT)"};
  Statement writeLayout_{database_,
                         "REPLACE INTO file_layouts VALUES(CAST(? AS TEXT), CAST(? AS TEXT))"};
  Statement readLastPosition_{database_, "SELECT position FROM last_position"};
  Statement writeLastPosition_{database_, "UPDATE last_position SET position = ?"};

  // Tables are added at the end and replaced in place, so a number stays valid for as long as the
  // connection lives.
  std::vector<std::unique_ptr<KeyedTable>> tables_;  // file number n is at n - 1
  State state_ = State::IDLE;
  bool cacheEnlarged_ = false;
  std::optional<int64_t> lastPosition_;  // known once this transaction has inserted
};

void RecordManager::Connection::CreateStore() {
  // SQLite cannot switch to WAL inside a transaction, so this must not run in one. Positions count
  // from 0, which makes the first record's 1 and leaves 0 to mean none.
  database_.Execute(
      "PRAGMA journal_mode = WAL;"
      "CREATE TABLE file_layouts(name TEXT PRIMARY KEY, layout TEXT NOT NULL) WITHOUT ROWID;"
      "CREATE TABLE last_position(position INTEGER NOT NULL);"
      "INSERT INTO last_position VALUES(0)");
}

void RecordManager::Connection::CreateFile(std::string_view fileName, const FileLayout& layout) {
  auto table = std::make_unique<KeyedTable>(database_, CheckedName(fileName), layout);
  // The table and the row with its layout are written in one transaction, so neither can be stored
  // without the other.
  Writing([&] {
    table->Create();
    const std::string text = layout.ToText();
    Query(writeLayout_).Bind(fileName).Bind(text).Change();
    return STATUS_OK;
  });
  if (const auto old = FindTable(fileName); old != tables_.end()) {
    // Blocks that have the old table open keep their file number. A fresh table would start at
    // version 1, which could match a batch read from the old one; a replaced version 7 gives 8
    // instead.
    table->Succeed(**old);
    *old = std::move(table);
  }
}

auto RecordManager::Connection::FindTable(std::string_view fileName)
    -> std::vector<std::unique_ptr<KeyedTable>>::iterator {
  return std::ranges::find_if(tables_,
                              [&](const auto& table) { return table->Name() == fileName; });
}

Status RecordManager::Connection::Perform(RecordAccessBlock& block) {
  // After some failures SQLite undoes the transaction. Going on would write the rest without it.
  if (state_ != State::IDLE && !database_.InTransaction()) {
    throw Error(ERR_STORE_IO, "The work was undone after an earlier failure.");
  }
  switch (block.operation) {
    case OP_INITIALIZE:
      // The row itself is not used. Reading it makes a store that cannot be read fail here, not at
      // the first file.
      Query(readLastPosition_).NextRow();
      return STATUS_OK;
    case OP_OPEN:
      return Open(block);
    case OP_CREATE:
      return Create(block);
    default:
      return PerformOnOpenFile(block);
  }
}

Status RecordManager::Connection::Open(RecordAccessBlock& block) {
  auto table = FindTable(block.fileName);
  if (table == tables_.end()) {
    const std::string name = CheckedName(block.fileName);
    Query query(readLayout_);
    if (!query.Bind(name).NextRow()) {
      throw Error(ERR_STORE_MISSING, Concat("The data holds no file ", name, "."));
    }
    const std::optional<FileLayout> layout = FileLayout::Parse(std::string(query.Bytes(0)));
    if (!layout) throw Error(ERR_STORE_DAMAGED, Concat("The layout of ", name, " is damaged."));
    // Inserting may move the vector's contents, so the iterator must be taken anew from the
    // result. Later opens of the same file share this table.
    table = tables_.insert(table, std::make_unique<KeyedTable>(database_, name, *layout));
  }
  block.fileNumber = static_cast<int>(table - tables_.begin()) + 1;
  block.current = {};
  StoreText(block.buffer, "");
  return STATUS_OK;
}

Status RecordManager::Connection::Create(RecordAccessBlock& block) {
  const std::optional<FileLayout> layout = block.createHeaderArea->Layout();
  // Checked before anything is written, so a wrong description leaves an existing file as it is.
  // `createHeaderArea` must not be null.
  if (!layout || layout->recordLength != block.buffer.size()) {
    throw Error(ERR_DICTIONARY,
                Concat("The file dictionary does not describe ", block.fileName, " correctly."));
  }
  CreateFile(block.fileName, *layout);
  return Open(block);
}

Status RecordManager::Connection::PerformOnOpenFile(RecordAccessBlock& block) {
  // Numbers are given in the order of opening, so after a Disconnect an old one may stand for
  // another file. That is why the name is compared too, once the number is known to be in range.
  if (block.fileNumber < 1 || block.fileNumber > std::ssize(tables_) ||
      tables_[block.fileNumber - 1]->Name() != block.fileName) {
    throw Error(ERR_INTERNAL, "The file is not open.");
  }
  KeyedTable& table = *tables_[block.fileNumber - 1];
  const FileLayout& layout = table.Layout();
  if (layout.recordLength != block.buffer.size() || block.keyNumber < 0 ||
      block.keyNumber >= std::ssize(layout.keys)) {
    throw Error(ERR_STORE_DAMAGED, "The file does not have the layout that this program expects.");
  }
  const std::string_view image(block.buffer.data(), block.buffer.size());

  switch (block.operation) {
    case OP_INSERT:
      // The position is drawn inside the transaction, where no other station can draw the same
      // one.
      return Writing([&] { return table.Insert(block, NewPosition()); });
    case OP_UPDATE:
      return Writing([&] { return table.Update(block); });
    case OP_DELETE:
      return Writing([&] { return table.Delete(block); });
    case OP_DELETE_RANGE:
      return Writing([&] { return table.DeleteRange(block.rangePrefix); });
    case OP_RESERVED_13:
      // Restores the current record but not the buffer. If nothing was read by position, there is
      // no current record afterwards.
      block.current = block.readByPosition;
      return STATUS_OK;
    case OP_GET_POSITION:
      if (block.current.position == 0) return STATUS_NO_CURRENT_RECORD;
      block.position = block.current.position;
      // Key 0, whatever `keyNumber` says, because ReadPosition looks the record up by it.
      block.keyString = layout.keys[0].KeyIn(block.current.image);
      return STATUS_OK;
    case OP_GET_KEY:
      block.keyString = layout.keys[block.keyNumber].KeyIn(image);
      return STATUS_OK;
    case OP_GET_SEARCH_PREFIX:
      block.keyPrefix = layout.keys[block.keyNumber].FilledPrefixIn(image);
      return STATUS_OK;
    default:
      return table.Read(block);
  }
}

template <class Write>
Status RecordManager::Connection::Writing(Write write) {
  // Within a Transaction, committing and undoing are left to its owner.
  if (state_ == State::WRITING) return write();
  // Stands outside the `try`: if a Snapshot is open this raises, and rolling back here would end
  // that Snapshot.
  BeginWriting();
  try {
    const Status status = write();
    // Commits whatever the status. After a duplicate key no record was added, but the position
    // drawn for it is still counted as used.
    Commit();
    return status;
  } catch (...) {
    RollBack();
    throw;
  }
}

int64_t RecordManager::Connection::NewPosition() {
  if (!lastPosition_) {
    Query query(readLastPosition_);
    if (!query.NextRow()) throw Error(ERR_STORE_DAMAGED, "The count of records is damaged.");
    lastPosition_ = query.Integer(0);
  }
  // A stored 41 gives 42, then 43 for the next insert. The table is not touched until Commit
  // writes 43 once.
  return ++*lastPosition_;
}

void RecordManager::Connection::ForgetReadAhead() {
  for (const auto& table : tables_) table->ForgetReadAhead();
}

void RecordManager::Connection::Begin(State state, Statement& statement) {
  if (state_ != State::IDLE) {
    throw Error(ERR_INTERNAL, "A transaction was begun within another, or within a snapshot.");
  }
  // The state changes only after the statement has succeeded, so a failed wait for the lock leaves
  // the connection idle.
  Query(statement).NextRow();
  state_ = state;
  lastPosition_.reset();
  ForgetReadAhead();
}

void RecordManager::Connection::BeginSnapshot() {
  Begin(State::READING, beginReading_);
  try {
    Query(readLastPosition_).NextRow();  // the first read fixes the moment
  } catch (...) {
    // When the constructor of Snapshot raises, its destructor does not run, so the transaction
    // must be ended here.
    RollBack();
    throw;
  }
}

// A posting run comes back to the pages of the history again and again, so they are kept at hand.
// A report passes each page once, and is faster with the small cache that a connection begins with.
void RecordManager::Connection::BeginWriting() {
  if (!cacheEnlarged_) database_.Execute("PRAGMA cache_size = -16384");  // in KB
  cacheEnlarged_ = true;
  Begin(State::WRITING, beginWriting_);
}

void RecordManager::Connection::Commit() {
  if (!database_.InTransaction()) throw Error(ERR_STORE_IO, "The work was undone after a failure.");
  // Written before the COMMIT, so that the count and the records become durable together. Without
  // an insert there is nothing to write.
  if (lastPosition_) Query(writeLastPosition_).Bind(*lastPosition_).Change();
  Query(commit_).NextRow();
  // Not reached if the COMMIT raises. The state is then still WRITING, and Writing or the
  // destructor of Transaction rolls back.
  state_ = State::IDLE;
}

void RecordManager::Connection::RollBack() noexcept {
  database_.RollBack();
  state_ = State::IDLE;
  // Batches may hold records that were written in the undone transaction.
  ForgetReadAhead();
}

RecordManager::RecordManager(std::filesystem::path dataFolder, std::chrono::milliseconds patience,
                             StoreAccess access)
    : path_(std::move(dataFolder /= STORE_NAME)), patience_(patience), access_(access) {}

// Defined here because destroying `connection_` needs the complete Connection, which the header
// only declares.
RecordManager::~RecordManager() = default;

RecordManager::Connection& RecordManager::Connected() {
  // If connecting raises, `connection_` stays empty and the next call tries again.
  if (!connection_) connection_ = std::make_unique<Connection>(path_, patience_, access_);
  return *connection_;
}

void RecordManager::PerformFileOperation(RecordAccessBlock& block) {
  block.status = STATUS_OK;
  block.errorCode = ERR_NONE;
  // Closing needs no connection and returns before `lastCall_` is set, so the error box still
  // tells of the operation before it.
  if (block.operation == OP_CLOSE) {
    block.fileNumber = 0;
    return;
  }
  try {
    block.status = Connected().Perform(block);
  } catch (const Error& error) {
    // The status is still STATUS_OK here, as the assignment was never reached. A caller must
    // therefore look at `errorCode` as well.
    block.errorCode = error.Number();
    block.statusDetail = error.what();
  }
  lastCall_ = {block.fileName, block.operation, block.status};
}

void RecordManager::CreateStore() {
  // Made here so that it gets the user's permissions, which SQLite passes on to its log files.
  std::ofstream(path_, std::ios::app).close();
  Connected().CreateStore();
}

void RecordManager::CreateFile(std::string_view fileName, const FileLayout& layout) {
  Connected().CreateFile(fileName, layout);
}

void RecordManager::ForgetReadAhead() {
  if (connection_) connection_->ForgetReadAhead();
}

// A Transaction or Snapshot refers to the connection and must have ended before this.
void RecordManager::Disconnect() { connection_.reset(); }

Transaction::Transaction(RecordManager& manager) : connection_(manager.Connected()) {
  connection_.BeginWriting();
}

Transaction::~Transaction() {
  // `committed_` is still false when Commit has raised, so that case is undone here too.
  if (!committed_) connection_.RollBack();
}

void Transaction::Commit() {
  connection_.Commit();
  committed_ = true;
}

Snapshot::Snapshot(RecordManager& manager) : connection_(manager.Connected()) {
  connection_.BeginSnapshot();
}

// A snapshot has written nothing, so rolling back merely ends it.
Snapshot::~Snapshot() { connection_.RollBack(); }

}  // namespace estimating
