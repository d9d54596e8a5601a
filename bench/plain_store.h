// The store as anyone who writes SQL sees it. A file is a table with the columns `key0` and up,
// `position` and `image`.
#pragma once

#include <filesystem>
#include <string>

#include "records/agency_records.h"
#include "records/catalogue.h"
#include "store/database.h"

namespace estimating::bench {

// As durable as the programs' own connection, but without their checks for damage.
class PlainStore : public Database {
 public:
  explicit PlainStore(const std::filesystem::path& folder)
      : Database(folder / RecordManager::STORE_NAME, {}) {
    Execute("PRAGMA cell_size_check = OFF");
  }

  // The one number that `sql` gives.
  int64_t Number(const std::string& sql) {
    Statement statement(*this, sql);
    Query query(statement);
    query.NextRow();
    return query.Integer(0);
  }
};

// SQL for one field of a record in the column `image`.
template <class Record, class Field>
std::string FieldSql(std::string_view image, Field Record::*field) {
  const Record record;
  const Segment segment = SegmentOf(record, record.*field);
  return Concat("substr(", image, ", ", std::to_string(segment.offset + 1), ", ",
                std::to_string(segment.length), ")");
}

// SQL that holds when the column `key` begins with `prefix`, in the form that an index serves.
inline std::string BeginsWithSql(std::string_view key, std::string_view prefix) {
  return Concat(key, " BETWEEN ", prefix, " AND CAST(", prefix, " || x'FF' AS BLOB)");
}

// The estimates whose job is closed: `key0` is the estimate's key, and `key1` the job's.
inline std::string ClosedEstimatesSql() {
  return Concat(
      "SELECT e.key0, e.key1 FROM main.KRMASTER e JOIN main.JOB j ON j.key0 = e.key1 WHERE ",
      FieldSql("j.image", &JobRecord::jobStatus), " = CAST('", JOB_STATUS_CLOSED,
      "' AS BLOB) ORDER BY e.key0");
}

}  // namespace estimating::bench
