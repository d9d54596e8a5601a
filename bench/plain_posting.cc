/*
 * Repeats the result of the posting chain in plain SQL and times it. PlainPosting attaches the
 * posted store, notes in temporary tables what differs, and detaches it. It then makes those
 * changes in one timed transaction, attaches the store again and compares the files record by
 * record. What is found out before the clock starts is not part of the figure.
 */
#include "bench/plain_posting.h"

#include <stdexcept>

#include "bench/plain_store.h"

namespace estimating::bench {
namespace {

// These lose the records of whole estimates. The others have single records changed.
constexpr std::string_view ESTIMATE_FILES[] = {"KRAUDIT2", "KRREV", "KRVENES", "KRBILEST",
                                               "KRMASTER"};
constexpr std::string_view POSTED_FILES[] = {"KRHIST", "KRAVERGE", "KRCLASS"};

void Attach(Database& store, const std::filesystem::path& posted) {
  // As a bound value, the path needs no quoting, whatever characters it holds.
  Statement attach(store, "ATTACH CAST(? AS TEXT) AS posted");
  const std::string path = posted / RecordManager::STORE_NAME;
  Query(attach).Bind(path).NextRow();
}

// Into tables in memory: `closed`, and for each posted file NAME_gone and NAME_new.
void NoteChanges(Database& store) {
  store.Execute(Concat("CREATE TEMP TABLE closed AS ", ClosedEstimatesSql()));
  // If main has A and B, and posted has a changed B and a new C, then _gone holds the key of A,
  // and _new the rows of B and C.
  for (const std::string_view file : POSTED_FILES) {
    store.Execute(Concat("CREATE TEMP TABLE ", file, "_gone AS SELECT key0 FROM main.", file,
                         " EXCEPT SELECT key0 FROM posted.", file));
    store.Execute(Concat("CREATE TEMP TABLE ", file, "_new AS SELECT * FROM posted.", file,
                         " EXCEPT SELECT * FROM main.", file));
  }
}

void MakeChanges(Database& store) {
  store.Execute("BEGIN IMMEDIATE");
  for (const std::string_view file : POSTED_FILES) {
    store.Execute(Concat("DELETE FROM ", file, " WHERE key0 IN ", file, "_gone; REPLACE INTO ",
                         file, " SELECT * FROM ", file, "_new"));
  }
  // This list was filled beforehand, so it does not shrink as KRMASTER loses its records.
  Statement closed(store, "SELECT key0 FROM closed");
  for (const std::string_view file : ESTIMATE_FILES) {
    Statement removal(store, Concat("DELETE FROM ", file, " WHERE ", BeginsWithSql("key0", "?1")));
    for (Query estimate(closed); estimate.NextRow();) {
      Query(removal).Bind(estimate.Bytes(0)).Change();
    }
  }
  store.Execute("COMMIT");
}

void RequireSameRecords(Database& store, std::string_view file) {
  const std::string inOrder = Concat(file, " ORDER BY key0, position");
  Statement own(store, Concat("SELECT image FROM main.", inOrder));
  Statement posted(store, Concat("SELECT image FROM posted.", inOrder));
  Query ownRow(own);
  Query postedRow(posted);
  for (bool more = true; more;) {
    // Both sides step together, so a missing record is noticed too: with 3 records against 4, the
    // fourth step finds only one side ended, and raises.
    more = ownRow.NextRow();
    if (more != postedRow.NextRow() || ownRow.Bytes(0) != postedRow.Bytes(0)) {
      throw std::runtime_error(Concat("The chain and SQL leave ", file, " different."));
    }
  }
}

}  // namespace

double PlainPosting(const std::filesystem::path& folder, const std::filesystem::path& posted,
                    TimeKind timeKind) {
  PlainStore store(folder);
  // Has to come before the temporary tables are made, as changing this setting discards those that
  // exist.
  store.Execute("PRAGMA temp_store = MEMORY");
  Attach(store, posted);
  NoteChanges(store);
  store.Execute("DETACH posted");

  const Stopwatch stopwatch(timeKind);
  MakeChanges(store);
  const double seconds = stopwatch.Seconds();

  Attach(store, posted);
  for (const std::string_view file : ESTIMATE_FILES) RequireSameRecords(store, file);
  for (const std::string_view file : POSTED_FILES) RequireSameRecords(store, file);
  return seconds;
}

}  // namespace estimating::bench
