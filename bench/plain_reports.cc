/*
 * Measures what plain SQL needs to fetch the data of three reports, and checks the reports'
 * printouts against it. Each public function starts its clock before it opens the store and stops
 * it before the checks, so they cost nothing in the figure. The printout must be that of the
 * matching report over the same folder. Two of the functions also write as many bytes as the
 * printout has, to stand for the work of printing.
 */
#include "bench/plain_reports.h"

#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include "bench/plain_store.h"
#include "bench/printout.h"
#include "platform/descriptor.h"
#include "records/estimate_records.h"

namespace estimating::bench {
namespace {

namespace fs = std::filesystem;

using Totals = std::vector<std::pair<std::string, int64_t>>;  // an estimate's key, and its cents

// From lines such as "  0007   0001-0041   Harvest loaves ad      5,120.00".
Totals PrintedTotals(const fs::path& printout) {
  Totals totals;
  ForEachLine(printout, [&](std::string_view line) {
    // Columns count from 1: in the line above, 3 to 6 hold "0007" and 14 holds the hyphen. Lines
    // of another shape are passed over.
    if (!IsNumber(Mid(line, 3, 4)) || Mid(line, 14, 1) != "-") return;
    // The amount follows the last blank. "5,120.00" loses its comma and point and becomes 512000
    // cents; stoll skips the blank itself.
    std::string cents(line.substr(line.rfind(' ')));
    std::erase_if(cents, [](char c) { return c == ',' || c == '.'; });
    // The client comes first in the key, though second in the line: "0001" and "0007" make
    // "00010007".
    totals.emplace_back(Concat(Mid(line, 10, 4), Mid(line, 3, 4)), std::stoll(cents));
  });
  return totals;
}

// Takes the first `columns` of every row, and returns the number of rows.
int64_t Fetch(Database& store, std::string sql, int columns = 1) {
  Statement statement(store, std::move(sql));
  int64_t rows = 0;
  for (Query query(statement); query.NextRow(); ++rows) {
    // The contents are fetched and dropped, so that reading them is part of the time.
    for (int column = 0; column < columns; ++column) query.Bytes(column);
  }
  return rows;
}

void WriteAsManyBytes(const fs::path& printout) {
  const fs::path path = printout.native() + ".plain";
  // O_EXCL makes this fail if the file exists, so the output folder has to be cleared between two
  // calls, as Round::Time does.
  const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600));
  const std::string block(size_t{1} << 16, ' ');
  // A write may take less than it is offered, so only what it took is subtracted. 150,000 bytes go
  // out as 65,536, 65,536 and 18,928 if every write is complete.
  for (size_t left = fs::file_size(printout); left > 0;) {
    const ssize_t written = write(file.Number(), block.data(), std::min(left, block.size()));
    if (written <= 0) throw std::runtime_error(WithCause("Writing failed", errno));
    left -= written;
  }
  // Waits for the disk, so that the time includes it.
  fdatasync(file.Number());
}

// Every estimate with its client and job.
constexpr std::string_view ESTIMATES =
    " FROM KRMASTER e LEFT JOIN CLIENT c ON c.key0 = substr(e.key0, 1, 4)"
    " LEFT JOIN JOB j ON j.key0 = e.key1";

}  // namespace

// Summing each estimate's range of keys spares the sort that GROUP BY would need.
double PlainTotals(const fs::path& folder, const fs::path& printout, TimeKind timeKind) {
  const Stopwatch stopwatch(timeKind);
  PlainStore store(folder);
  // The sum is rounded to whole cents, so that it can be compared exactly with the printed amount.
  Statement statement(
      store, Concat("SELECT e.key0, (SELECT round(100 * sum(CAST(",
                    FieldSql("l.image", &BillingEstimateLineRecord::estimatedAmount),
                    " AS REAL))) FROM KRBILEST l WHERE ", BeginsWithSql("l.key0", "e.key0"),
                    ") FROM KRMASTER e ORDER BY e.key0"));
  Totals totals;
  for (Query query(statement); query.NextRow();) {
    totals.emplace_back(query.Bytes(0), query.Integer(1));
  }
  const double seconds = stopwatch.Seconds();
  // Pairs are compared in order, so the printout must list the estimates by key as well.
  if (totals != PrintedTotals(printout)) throw std::runtime_error("The totals are not SQL's.");
  return seconds;
}

double PlainVerification(const fs::path& folder, const fs::path& printout, TimeKind timeKind) {
  const Stopwatch stopwatch(timeKind);
  PlainStore store(folder);
  const int64_t estimates = Fetch(
      store,
      Concat("SELECT e.image, c.image, j.image, k.image", ESTIMATES,
             " LEFT JOIN KRCLASS k ON k.key0 = ",
             FieldSql("e.image", &EstimateMasterRecord::classificationCode), " ORDER BY e.key0"),
      4);
  Fetch(store, "SELECT image FROM KRAUDIT2 ORDER BY key0, position");
  Fetch(store, "SELECT image FROM KRREV ORDER BY key0, position");
  WriteAsManyBytes(printout);
  const double seconds = stopwatch.Seconds();

  // In SQLite no TEXT equals a BLOB, so the literal is cast to match the bytes of the field.
  const auto audited = [&](std::string_view action) {
    return store.Number(Concat("SELECT count(*) FROM KRAUDIT2 WHERE ",
                               FieldSql("image", &BillingEstimateAuditRecord::auditAction),
                               " = CAST('", action, "' AS BLOB)"));
  };
  RequireLines(printout, {"Net Change"}, estimates);
  // An estimate from the Generator has 18 added records and one revised: 5,000 of them bring
  // 90,000 and 5,000, on top of the sample's own.
  RequireLines(printout, {"ADDED"}, audited(AUDIT_KIND_ADDED));
  RequireLines(printout, {"REVISED"}, audited(AUDIT_KIND_REVISED));
  return seconds;
}

// All costs are those of some estimate's job, so one pass fetches them.
double PlainCompleteness(const fs::path& folder, const fs::path& printout, TimeKind timeKind) {
  const Stopwatch stopwatch(timeKind);
  PlainStore store(folder);
  // The joins are LEFT ones, so an estimate without a client or job still counts as a row.
  const int64_t estimates =
      Fetch(store, Concat("SELECT e.image, c.image, j.image", ESTIMATES, " ORDER BY e.key0"), 3);
  const int64_t lines = Fetch(store, "SELECT image FROM KRBILEST ORDER BY key0");
  Fetch(store, "SELECT image FROM RNMASTER ORDER BY key0, position");
  WriteAsManyBytes(printout);
  const double seconds = stopwatch.Seconds();

  RequireLines(printout, {"Estimate No."}, estimates);
  // One line with a dollar sign is expected for each estimate line: 20 for every estimate from the
  // Generator.
  RequireLines(printout, {"$"}, lines);
  return seconds;
}

}  // namespace estimating::bench
