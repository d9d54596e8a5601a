// A small agency for the tests of Open Estimates, and the keys that lead through its form.
#pragma once

#include <string>
#include <vector>

#include "programs/KRHEADER/open_estimates.h"
#include "support/station.h"

namespace estimating::krheader {

// A count of zero gives an empty string.
inline std::string Times(int count, std::string_view keys) {
  std::string repeated;
  for (int time = 0; time < count; ++time) repeated += keys;
  return repeated;
}

// From the client field to the campaign code, with the job and estimate numbers typed over.
inline std::string Keys(std::string_view job = "", std::string_view estimate = "",
                        std::string_view client = "1") {
  // An empty job or estimate just presses Enter and so accepts the number the form offers, while a
  // job of " " blanks it and makes a proposal without a job. Keys("50") gives
  // "1<Enter>50<Enter><Enter>broch<Enter>".
  return Concat(client, "<Enter>", job, "<Enter>", estimate, "<Enter>broch<Enter>");
}

// From the campaign code to the job description, and the save.
inline constexpr std::string_view FINISH = "<Down><Enter>Leaflet<F9>";

// Sets up the files that a save reads, so that a test can open an estimate with the default keys
// and foresee its figures. Run starts the program, and station.Type sends further keys to the one
// that is running. The control and client members stay behind as copies: a test alters them and
// calls station.Replace, which also puts the client's counters back to what the copy holds.
class OpenEstimates : public testing::Test {
 protected:
  OpenEstimates() {
    control.groups[0].ranges[0] = {"100", "199"};
    control.groups[1].ranges[0] = {"300", "399"};
    station.Add(control);
    station.Add(client);
    station.Add(EmployeeRecord{.employeeCode = "003",
                               .employeeName = "Ines Calloway",
                               .rate1 = "100.00",
                               .rate2 = "110.00",
                               .rate3 = "120.00"});
    station.Add(BillingCategoryRecord{.categoryCode = "110",
                                      .categoryKind = "1",
                                      .overlay = RecordText(CategoryRates{"60", "70", "80"})});
    // The blank slot between 110 and 300 yields no line, so an estimate gets three. 500 has no
    // averages, which leaves its line without hours and amount.
    station.Add(ClassificationRecord{.classificationCode = "BROCH",
                                     .description = "Brochure",
                                     .group1Slots = {"110", "", "300"},
                                     .group4Slots = {"500"}});
    // 110 lies in the first type range and is priced by its hours, so its 999.00 must not appear
    // in a line.
    station.Add(EstimateAverageRecord{"BROCH", "110", "2.60", "999.00"});
    station.Add(EstimateAverageRecord{"BROCH", "300", "", "1000.40"});
  }

  void Run(std::string_view keys) { station.Run<OpenEstimatesProgram>(keys); }
  // Saves an estimate, and leaves the program on the next new one.
  void Open(std::string_view keys = Keys()) { Run(Concat("<F1>", keys, FINISH)); }
  // Finds the estimate of client 1 and starts to change it.
  void Change(std::string_view estimate = "107") {
    // The number is typed as an operator would, without leading zeros; the record keys below need
    // all four digits.
    Run(Concat("<F4>1<Enter><Enter>", estimate, "<F9><F2>"));
  }

  EstimateMasterRecord Estimate(std::string_view number = "0107") {
    return station.Stored<EstimateMasterRecord>(Concat("0001", number));
  }
  // The category comes first here although it is last in the key.
  BillingEstimateLineRecord Line(std::string_view category, std::string_view estimate = "0107") {
    return station.Stored<BillingEstimateLineRecord>(Concat("0001", estimate, category));
  }
  // The client's next job and estimate numbers.
  std::string Counters() {
    const auto stored = station.Stored<ClientRecord>("0001");
    return Concat(stored.nextJobNumber, " ", stored.nextEstimateNumber);
  }
  template <class Record>
  std::vector<std::string> Images() {
    // Trailing blanks are cut so that expected images can end at their last filled place.
    std::vector<std::string> images;
    for (const Record& record : station.All<Record>()) {
      images.emplace_back(TrimRight(RecordText(record)));
    }
    return images;
  }

  Station station;
  // With a unit of .25 the average of 2.60 hours becomes 2.50. The group ranges are filled in by
  // the constructor before the record is stored.
  EstimatingControlRecord control{.groupDetailLevels = {"1", "2", "3", "4"},
                                  .categoryType1 = {"100", "199"},
                                  .categoryType2 = {"300", "399"},
                                  .specialCategory = "900",
                                  .averageTimeRounding = ".25",
                                  .roundToDollar = "N",
                                  .defaultJobStatus = "O"};
  // The letters a to d differ so that a saved job shows which client field went to which place.
  // The first estimate opened takes job 0042 and number 0107.
  ClientRecord client{.clientCode = "0001",
                      .clientName = "Harbor Light Bakery",
                      .accountExecutive = "003",
                      .recalculateHow = "B",
                      .fixedHourlyRate = "50.00",
                      .markupPercent = "15.00",
                      .field11 = "a",
                      .nextJobNumber = "0042",
                      .field15 = "b",
                      .markupCode = "C",
                      .field19 = "c",
                      .field20 = "d",
                      .nextEstimateNumber = "0107",
                      .markupHow = "F",
                      .clientTaxFlags = "YN",
                      .field30 = "eight ch"};
};

}  // namespace estimating::krheader
