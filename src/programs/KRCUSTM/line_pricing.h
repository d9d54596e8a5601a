// Prices the line on the detail form, and shows the working in the Calculations box.
#pragma once

#include <optional>

#include "entry/form.h"
#include "entry/form_view.h"
#include "programs/KRCUSTM/lookup_tables.h"

namespace estimating::krcustm {

class LinePricing {
 public:
  // TOO_LARGE: the operator has been told, and the amount field is as it was. The entry that led
  // to it is to be taken back.
  enum class Outcome { UNTOUCHED, PRICED, TOO_LARGE };

  // Requires that `view` shows the detail form whenever a line is priced.
  LinePricing(Display& display, FormView& view, DataFiles& files, LookupTables& tables)
      : display_(display),
        view_(view),
        files_(files),
        tables_(tables),
        line_(files.AccessBillingEstimateLineFile().Buffer()) {}

  // Hours times the rate, for a time line whose amount is blank.
  Outcome ComputeTimeAmount(const EstimateMasterRecord& estimate);
  // For another employee, on a time line whose amount is still to be worked out from the
  // employee's rate: TOO_LARGE when the amount would not fit. Touches no field.
  Outcome CheckEmployeeAmount(const EstimateMasterRecord& estimate);

  // Asks whether the amount of a purchase is the vendor's, and if so puts the gross bill in its
  // place.
  Outcome OfferVendorMarkup(const EstimateMasterRecord& estimate, bool amountChanged);

  void ClearCalculationsBox();

 private:
  struct TimeWorking {
    Decimal hourlyRate;
    Decimal amount;
  };
  // None for a line that is not priced by its hours.
  std::optional<TimeWorking> WorkOutTimeAmount(const EstimateMasterRecord& estimate);
  Decimal HourlyRate(const EstimateMasterRecord& estimate);
  Decimal LookUpMarkupRate(const EstimateMasterRecord& estimate);
  bool AskToAddMarkup();
  void DrawCalculationsBox(std::initializer_list<std::string> working);
  Outcome SetAmount(const Decimal& amount);

  Display& display_;
  FormView& view_;
  DataFiles& files_;
  LookupTables& tables_;
  const BillingEstimateLineRecord& line_;
};

}  // namespace estimating::krcustm
