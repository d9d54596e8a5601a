#include "store/database.h"

#include <sqlite3.h>

#include <cerrno>
#include <system_error>
#include <thread>

#include "base/error.h"
#include "base/strings.h"

namespace estimating {
namespace {

// The system's error number behind the last failure. SQLite does not pass it on when a commit
// cannot be written, but the log file still knows.
int SystemCause(sqlite3* connection) {
  const int failure = sqlite3_extended_errcode(connection);
  int cause = 0;
  if (failure == SQLITE_IOERR_WRITE || failure == SQLITE_IOERR_FSYNC) {
    sqlite3_file* log = nullptr;
    sqlite3_file_control(connection, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
    if (log && log->pMethods) log->pMethods->xFileControl(log, SQLITE_FCNTL_LAST_ERRNO, &cause);
  }
  return cause != 0 ? cause : sqlite3_system_errno(connection);
}

// Reading what SQLite needs first tells whether it can read at all.
constexpr const char* PROBE = "SELECT 1 FROM sqlite_schema LIMIT 1";

// A file that exists and is not empty.
bool HoldsBytes(const std::filesystem::path& path) {
  std::error_code absent;
  const std::uintmax_t size = std::filesystem::file_size(path, absent);
  return !absent && size > 0;
}

// Only letters, digits and a few marks stand for themselves in a URI.
std::string UriPath(std::string_view path) {
  constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
  std::string uri;
  for (const char character : path) {
    const auto code = static_cast<unsigned char>(character);
    const bool letter =
        (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
    if (letter || IsDigit(character) ||
        std::string_view("/-._~").find(character) != std::string_view::npos) {
      uri += character;
    } else {
      uri += {'%', HEX_DIGITS[code >> 4], HEX_DIGITS[code & 0xF]};
    }
  }
  return uri;
}

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }

void Statement::Finalizer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& path, std::chrono::milliseconds patience,
                   StoreAccess access)
    : path_(std::filesystem::absolute(path)), patience_(patience) {
  if (access == StoreAccess::READ_ONLY) {
    ConnectForReading();
  } else {
    Connect(path_.native(), SQLITE_OPEN_READWRITE);
  }
  Execute("PRAGMA synchronous = FULL; PRAGMA cell_size_check = ON");
}

void Database::Connect(const std::string& name, int flags) {
  sqlite3* connection = nullptr;
  const int result =
      sqlite3_open_v2(name.c_str(), &connection, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  connection_.reset(connection);
  if (result != SQLITE_OK) Raise(result);
  sqlite3_busy_handler(connection, WaitWhileBusy, this);
}

// The stations share the index of the write-ahead log in a file beside the store, which SQLite
// cannot make in a folder that it may not write to. Only the first read tells.
void Database::ConnectForReading() {
  Connect(path_.native(), SQLITE_OPEN_READONLY);
  const int result = sqlite3_exec(connection_.get(), PROBE, nullptr, nullptr, nullptr);
  if (result == SQLITE_OK) return;
  const int failure = sqlite3_extended_errcode(connection_.get());
  if (failure != SQLITE_CANTOPEN && (failure & 0xFF) != SQLITE_READONLY) Raise(result);

  const std::string log = path_.native() + "-wal";
  const std::string journal = path_.native() + "-journal";
  if (HoldsBytes(log)) {
    throw Error(ERR_STORE_MISSING,
                Concat("The latest saves, in ", log,
                       ", cannot be read without leave to write in the folder."));
  }
  // No store in WAL mode, as every store is, has one. Should one be found, it is undone where that
  // is allowed, as any connection would.
  if (HoldsBytes(journal)) {
    Connect(path_.native(), SQLITE_OPEN_READWRITE);
    if (sqlite3_exec(connection_.get(), PROBE, nullptr, nullptr, nullptr) == SQLITE_OK) return;
    throw Error(ERR_STORE_MISSING,
                Concat("An unfinished save, in ", journal,
                       ", cannot be undone without leave to write in the folder."));
  }
  // Nothing waits in the log, and no station has the store open, or SQLite's working files would
  // be there: the file is all there is, and is read as it stands. A station that begins meanwhile
  // writes to a log of its own, which reaches the file only at a checkpoint.
  if (failure != SQLITE_READONLY_DIRECTORY) Raise(result);
  Connect(Concat("file:", UriPath(path_.native()), "?mode=ro&immutable=1"),
          SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

// SQLite keeps no queue of those who wait. Asking often lets a station's save slip into the short
// gap between two transactions of a posting run.
int Database::WaitWhileBusy(void* self, int attempts) {
  Database& database = *static_cast<Database*>(self);
  const auto now = std::chrono::steady_clock::now();
  if (attempts == 0) database.waitingSince_ = now;
  if (now - database.waitingSince_ >= database.patience_) return 0;
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return 1;
}

void Database::Execute(const std::string& sql) {
  const int result = sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr);
  if (result != SQLITE_OK) Raise(result);
}

bool Database::InTransaction() const { return sqlite3_get_autocommit(connection_.get()) == 0; }

void Database::RollBack() noexcept {
  if (InTransaction()) sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Raise(int result) const {
  const int cause = SystemCause(connection_.get());
  const std::string detail = Concat(" (", sqlite3_errmsg(connection_.get()), ").");
  const bool noRoom = cause == ENOSPC || cause == EFBIG || cause == EDQUOT;
  if (result == SQLITE_FULL || (result == SQLITE_IOERR && noRoom)) {
    const int shortage = result == SQLITE_FULL ? ENOSPC : cause;
    throw Error(ERR_STORE_FULL, Concat("There is no room left on the disk for the data (",
                                       std::generic_category().message(shortage), ")."));
  }
  switch (result) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL:
      throw Error(ERR_STORE_BUSY, "Another station has kept the data busy for too long" + detail);
    case SQLITE_CANTOPEN:
      throw Error(ERR_STORE_MISSING, Concat("The data in ", path_.native(), " cannot be opened (",
                                            std::generic_category().message(cause), ")."));
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:
    case SQLITE_CONSTRAINT:
      throw Error(ERR_STORE_DAMAGED, "The data is damaged; restore it from a backup" + detail);
    default:
      throw Error(ERR_STORE_IO, "The data could not be read or written" + detail);
  }
}

Query::Query(Statement& statement) : database_(*statement.database_) {
  if (!statement.compiled_) {
    sqlite3_stmt* compiled = nullptr;
    const int result = sqlite3_prepare_v3(database_.connection_.get(), statement.sql_.c_str(), -1,
                                          SQLITE_PREPARE_PERSISTENT, &compiled, nullptr);
    if (result != SQLITE_OK) database_.Raise(result);
    statement.compiled_.reset(compiled);
  }
  statement_ = statement.compiled_.get();
}

Query::~Query() { sqlite3_reset(statement_); }

Query& Query::Bind(std::string_view bytes) {
  // A null pointer would bind NULL instead of no bytes.
  sqlite3_bind_blob(statement_, ++bound_, bytes.empty() ? "" : bytes.data(), Length(bytes),
                    SQLITE_STATIC);
  return *this;
}

Query& Query::Bind(int64_t number) {
  sqlite3_bind_int64(statement_, ++bound_, number);
  return *this;
}

bool Query::NextRow() {
  const int result = sqlite3_step(statement_);
  if (result != SQLITE_ROW && result != SQLITE_DONE) database_.Raise(result);
  return result == SQLITE_ROW;
}

std::string_view Query::Bytes(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
  return {bytes, static_cast<size_t>(sqlite3_column_bytes(statement_, column))};
}

int64_t Query::Integer(int column) const { return sqlite3_column_int64(statement_, column); }

Query::Outcome Query::Change() {
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_CONSTRAINT) return DUPLICATE;
  if (result != SQLITE_DONE) database_.Raise(result);
  return sqlite3_changes(database_.connection_.get()) > 0 ? DONE : NO_SUCH_ROW;
}

}  // namespace estimating
