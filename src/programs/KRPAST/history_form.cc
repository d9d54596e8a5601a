/*
 * Describes the billing history form: nine fields above the empty frame of the history window. The
 * fields stand in the order of enum Field, which counts from 1 and by which the checks index the
 * form. The first screen line is row 3, so the classification on the second is row 4.
 */
#include "programs/KRPAST/history_form.h"

#include "entry/field_kinds.h"

namespace estimating::krpast {
namespace {

constexpr int FIELD_COLUMN = 21;
// The date is the eighth screen line, hence row 10. Its three parts start at columns 21, 24 and
// 27, two digits and a dash apart.
constexpr int DATE_ROW = 10;

constexpr const char* WINDOW_ROW =
    "  │                                                           │";
// Marks the fourth of the eight window rows, screen row 16, with three rows above it and four
// below. The frame closes on row 21, just above SUMMARY_ROW.
constexpr const char* CURSOR_ROW =
    "  ░                                                           ░";

}  // namespace

FormDefinition HistoryForm(EstimateHistoryRecord& record) {
  return {
      .formTitle = "Billing History",
      .screenLines =
          {
              "",
              "  Classification    ______",
              "  Billing category  ___",
              "  Client Code       ____",
              "  Job Number        ____",
              "  Hours             ______",
              "  Amount            ___________",
              "  Billing Date      __-__-__",
              "",
              "  ┌Bcat────Clnt────Job─────Hrs──────Amount─────Date─────Class─┐",
              WINDOW_ROW,
              WINDOW_ROW,
              WINDOW_ROW,
              CURSOR_ROW,
              WINDOW_ROW,
              WINDOW_ROW,
              WINDOW_ROW,
              WINDOW_ROW,
              "  └───────────────────────────────────────────────────────────┘",
              FORM_END_MARKER,
          },
      .fields =
          {
              Required(Code(record.classificationCode, 4, FIELD_COLUMN)),
              Required(Digits(record.billingCategory, 5, FIELD_COLUMN, "001", "999")),
              Required(ZeroFilledCode(record.clientCode, 6, FIELD_COLUMN)),
              Required(Digits(record.jobNumber, 7, FIELD_COLUMN, "0001", "9999")),
              Figure(record.hours, 8, FIELD_COLUMN),
              Figure(record.amount, 9, FIELD_COLUMN),
              DatePart(record.billingMonth, DATE_ROW, 21, FIELD_DATE_MM),
              DatePart(record.billingDay, DATE_ROW, 24, FIELD_DATE_DD),
              DatePart(record.billingYear, DATE_ROW, 27, FIELD_DATE_YY),
          },
  };
}

}  // namespace estimating::krpast
