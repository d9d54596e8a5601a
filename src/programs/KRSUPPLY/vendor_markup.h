// What turns a vendor's amount into the client's bill, and the box that shows the sum.
#pragma once

#include "frame/display.h"
#include "records/data_files.h"

namespace estimating::krsupply {

// In percent. A purchase takes the markup agreed for it, or else its category's own; all else, and
// a purchase with neither, takes the estimate's.
Decimal LookUpMarkupRate(DataFiles& files, const EstimateMasterRecord& estimate,
                         const BillingCategoryRecord& category);

void ShowGrossBox(Display& display, const Decimal& vendorAmount, const Decimal& markupRate,
                  const Decimal& gross);
void ClearGrossBox(Display& display);

}  // namespace estimating::krsupply
