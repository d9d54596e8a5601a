/*
 * Builds the records that the tests start from, filling the key fields from one key string, and
 * can make the store drop chosen writes. A whole key or date is often assigned to a shorter field,
 * which relies on the field keeping just the leading characters.
 */
#include "support/closed_jobs.h"

#include "store/database.h"

namespace estimating {

EstimateMasterRecord EstimateOfJob(std::string_view estimateKey, std::string_view jobNumber,
                                   std::string_view classificationCode) {
  // From "00010007" the client code takes "0001" and the estimate number "0007".
  return {.clientCode = estimateKey,
          .jobNumber = jobNumber,
          .estimateNumber = Right(estimateKey, 4),
          .classificationCode = classificationCode};
}

JobRecord JobWithStatus(std::string_view jobKey, std::string_view jobStatus) {
  return {.clientCode = jobKey,
          .jobNumber = Right(jobKey, 4),
          .jobTitleLine1 = "Spring catalogue, 48 pages in colour",
          .jobStatus = jobStatus};
}

void AddDetails(Station& station, std::string_view estimateKey) {
  const auto line = RecordFrom<BillingEstimateLineRecord>(Concat(estimateKey, "110"));
  station.Add(line);
  // Both audit records wrap the same line, so they differ only in their kind.
  station.Add(BillingEstimateAuditRecord{AUDIT_KIND_PREVIOUS, line});
  station.Add(BillingEstimateAuditRecord{AUDIT_KIND_REVISED, line});
  station.Add(RecordFrom<EstimateRevisionRecord>(estimateKey));
  station.Add(RecordFrom<VendorEstimateRecord>(estimateKey));
}

JobCostRecord BilledCost(std::string_view jobKey, std::string_view category, std::string_view date,
                         Type6Cost figures) {
  // For "870312" the year keeps "87", Mid counts from 1 and gives "03", and Right gives "12".
  figures.type6Year = date;
  figures.type6Month = Mid(date, 3, 2);
  figures.type6Day = Right(date, 2);
  return {.clientCode = jobKey,
          .jobNumber = Right(jobKey, 4),
          .billingCategory = category,
          .costType = "6",
          .overlay = RecordText(figures)};
}

EstimateHistoryRecord PastJob(int jobNumber, std::string_view category, std::string_view date,
                              const Decimal& amount, std::string_view hours) {
  return {.classificationCode = "BROCH",
          .billingCategory = category,
          .hours = hours,
          .amount = FormatAmount(amount),
          .billingMonth = Mid(date, 3, 2),
          .billingDay = Right(date, 2),
          .billingYear = date,
          .clientCode = "0009",
          .jobNumber = ZeroFilled(jobNumber, 4)};
}

void RefuseWrites(Station& station, std::string_view fileName, std::string_view operation,
                  std::string_view keyPrefix) {
  Database store(station.Folder() / RecordManager::STORE_NAME, std::chrono::seconds(1));
  // An INSERT trigger knows only NEW and a DELETE trigger only OLD, hence the choice.
  // RAISE(IGNORE) skips the row without an error, so the writer sees a statement that changed
  // nothing. The trigger is part of the database, so it outlasts this connection and binds the
  // others; its fixed name allows one for each store.
  store.Execute(Concat("CREATE TRIGGER refusal BEFORE ", operation, " ON ", fileName, " WHEN CAST(",
                       operation == "INSERT" ? "NEW" : "OLD", ".key0 AS TEXT) LIKE '", keyPrefix,
                       "%' BEGIN SELECT RAISE(IGNORE); END"));
}

}  // namespace estimating
