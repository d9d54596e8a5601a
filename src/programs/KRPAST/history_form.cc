#include "programs/KRPAST/history_form.h"

#include "platform/screen.h"

namespace estimating::krpast {
namespace {

constexpr int FIELD_COLUMN = 21;
constexpr int DATE_ROW = 10;

constexpr const char* WINDOW_ROW =
    "  │                                                           │";
constexpr const char* CURSOR_ROW =
    "  ░                                                           ░";

FieldDefinition Code(FieldBinding code, int row, bool zeroFill) {
  return {.boundTo = code,
          .fieldRow = row,
          .fieldColumn = FIELD_COLUMN,
          .required = true,
          .upperCase = true,
          .zeroFill = zeroFill,
          .rightJustify = zeroFill};
}

FieldDefinition Digits(FieldBinding digits, FieldType type, Place place, const char* lowLimit,
                       const char* highLimit) {
  return {.boundTo = digits,
          .fieldType = type,
          .fieldRow = place.row,
          .fieldColumn = place.column,
          .required = true,
          .zeroFill = true,
          .rightJustify = true,
          .lowLimit = lowLimit,
          .highLimit = highLimit};
}

FieldDefinition Quantity(FieldBinding quantity, int row) {
  return {.boundTo = quantity,
          .fieldType = FIELD_NUMBER,
          .fieldRow = row,
          .fieldColumn = FIELD_COLUMN,
          .decimalsOrHidden = 2,
          .rightJustify = true};
}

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
              Code(record.classificationCode, 4, false),
              Digits(record.billingCategory, FIELD_NUMBER, {5, FIELD_COLUMN}, "001", "999"),
              Code(record.clientCode, 6, true),
              Digits(record.jobNumber, FIELD_NUMBER, {7, FIELD_COLUMN}, "0001", "9999"),
              Quantity(record.hours, 8),
              Quantity(record.amount, 9),
              Digits(record.billingMonth, FIELD_DATE_MM, {DATE_ROW, 21}, "01", "12"),
              Digits(record.billingDay, FIELD_DATE_DD, {DATE_ROW, 24}, "01", "31"),
              Digits(record.billingYear, FIELD_DATE_YY, {DATE_ROW, 27}, "00", "99"),
          },
  };
}

}  // namespace estimating::krpast
