// The lines of an estimate as a list to pick from.
#pragma once

#include <string>
#include <vector>

#include "picklist/pick_list_dialog.h"
#include "programs/KRCUSTM/estimate_totals.h"
#include "programs/KRCUSTM/lookup_tables.h"

namespace estimating::krcustm {

struct LineList {
  std::vector<PickLine> pickListLines;
  LineAmounts amounts;  // of the lines listed
};

// As many of the estimate's lines as the list holds. The estimate master need not exist.
LineList ListBillingLines(DataFiles& files, LookupTables& tables,
                          const EstimateMasterRecord& estimate);

std::string FormatBillingLine(LookupTables& tables, const BillingEstimateLineRecord& line);

PickListDescription DescribeLineList(const EstimateMasterRecord& estimate);

}  // namespace estimating::krcustm
