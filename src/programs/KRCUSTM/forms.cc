/*
 * Lays out the two forms: fixed screen text, and fields bound to the record buffer passed in. The
 * fields stand in the order of the Field enum, whose numbers LineChange uses to reach them. The
 * two comment fields have no record behind them; their text stays in the form until
 * LineChange::Save reads it.
 */
#include "programs/KRCUSTM/forms.h"

#include "entry/field_kinds.h"

namespace estimating::krcustm {
namespace {

constexpr const char* FORM_TITLE = "Customize Estimates";
// Sixteen characters come before the underscores on a caption's line, so fields at column 17 lie
// over them.
constexpr int FIELD_COLUMN = 17;

FieldDefinition Comments(int row) {
  return {.fieldWidth = sizeof(EstimateRevisionRecord::rangeComments),
          .fieldRow = row,
          .fieldColumn = FIELD_COLUMN};
}

}  // namespace

// The first screen line is row 3, so the two blank lines put the client code on row 5.
FormDefinition HeaderFormDefinition(EstimateMasterRecord& estimate) {
  return {
      .formTitle = FORM_TITLE,
      .screenLines = {"", "", "   Client code  ____", "", "   Estimate No. ____", FORM_END_MARKER},
      .fields = {Required(ZeroFilledCode(estimate.clientCode, 5, FIELD_COLUMN)),
                 Required(Digits(estimate.estimateNumber, 7, FIELD_COLUMN))},
  };
}

// LineChange::SetLineFieldTypes later closes the first three fields and sets employee, vendor and
// hours by the line's howCode. The box at the right is only drawn here: EstimateTotals writes its
// figures on rows 7, 10 and 12, so moving the box means changing those rows too.
FormDefinition DetailFormDefinition(BillingEstimateLineRecord& line) {
  return {
      .formTitle = FORM_TITLE,
      .screenLines =
          {
              "   Client Code  ____",
              "   Estimate No  ____",
              "   Bill Cat     ___                                  ┌───────────────────────┐",
              "                                                     │Client's Budget        │",
              "   Empl Code    ___                                  │                       │",
              "                                                     │                       │",
              "   Vendor Code  ____                                 │Original Total Estimate│",
              "                                                     │                       │",
              "   Estimate Hrs ______                               │Adjusted Total Estimate│",
              "   Estimate Amt ___________                          │                       │",
              "                                                     └───────────────────────┘",
              "   Range Commts ___________________________________",
              "   Cat. Commts  ___________________________________",
              FORM_END_MARKER,
          },
      .fields =
          {
              Required(ZeroFilledCode(line.clientCode, 3, FIELD_COLUMN)),
              Required(Digits(line.estimateNumber, 4, FIELD_COLUMN, "0001", "9999")),
              Required(Digits(line.billingCategory, 5, FIELD_COLUMN, "001", "999")),
              ZeroFilledCode(line.employeeCode, 7, FIELD_COLUMN),
              Code(line.vendorCode, 9, FIELD_COLUMN),
              Figure(line.estimatedHours, 11, FIELD_COLUMN),
              Figure(line.estimatedAmount, 12, FIELD_COLUMN),
              Comments(14),
              Comments(15),
          },
      .helpName = "KRCUSTM2",
  };
}

}  // namespace estimating::krcustm
