// Jobs, estimates and history for the tests of the programs that post and remove them. A key such
// as "00010007" is a client code with an estimate or job number; dates are YYMMDD.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/station.h"

namespace estimating {

EstimateMasterRecord EstimateOfJob(std::string_view estimateKey, std::string_view jobNumber,
                                   std::string_view classificationCode = "BROCH");

JobRecord JobWithStatus(std::string_view jobKey, std::string_view jobStatus);

// Two audit records, and a revision, a line and a vendor estimate.
void AddDetails(Station& station, std::string_view estimateKey);

// A category of a job, billed on `date`.
JobCostRecord BilledCost(std::string_view jobKey, std::string_view category, std::string_view date,
                         Type6Cost figures);

// A job of client 0009 in the classification "BROCH".
EstimateHistoryRecord PastJob(int jobNumber, std::string_view category, std::string_view date,
                              const Decimal& amount, std::string_view hours = "");

// The estimate key of each record of a file.
template <class Record>
std::vector<std::string> EstimateKeysIn(Station& station) {
  std::vector<std::string> keys;
  for (const Record& record : station.All<Record>()) keys.push_back(KeyOf(record));
  return keys;
}

// Each record of a file as it is stored, without the blanks at its end.
template <class Record>
std::vector<std::string> ImagesIn(Station& station) {
  std::vector<std::string> images;
  for (const Record& record : station.All<Record>()) {
    images.emplace_back(TrimRight(RecordText(record)));
  }
  return images;
}

// From now on the store refuses `operation` (INSERT, UPDATE or DELETE) on the records of the file
// whose key begins with `keyPrefix`.
void RefuseWrites(Station& station, std::string_view fileName, std::string_view operation,
                  std::string_view keyPrefix);

}  // namespace estimating
