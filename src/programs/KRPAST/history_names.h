// The names that go with the codes of a history record.
#pragma once

#include <string>

#include "frame/display.h"
#include "records/code_table.h"
#include "records/data_files.h"

namespace estimating::krpast {

inline constexpr int NAME_WIDTH = 25;

// Each name is NAME_WIDTH wide, and the file's marker for a code that does not exist.
class HistoryNames {
 public:
  explicit HistoryNames(DataFiles& files)
      : categories_(files.AccessBillingCategoryFile()),
        clients_(files.AccessClientFile()),
        closedJobs_(files.AccessJobFile()) {}

  void LoadLookupTables(Display& display);

  bool KnowsCategory(const EstimateHistoryRecord& record) {
    return categories_.Find(record.billingCategory).has_value();
  }
  std::string CategoryName(const EstimateHistoryRecord& record);
  std::string ClientName(const EstimateHistoryRecord& record);
  std::string JobTitle(const EstimateHistoryRecord& record);

 private:
  CodeTable<BillingCategoryRecord> categories_;
  CodeTable<ClientRecord> clients_;
  CodeTable<JobRecord> closedJobs_;
};

}  // namespace estimating::krpast
