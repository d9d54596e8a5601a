#include "programs/KRHEADER/form.h"

namespace estimating::krheader {
namespace {

std::vector<std::string> ScreenLines() {
  return {
      " ",
      "  Client number           ____",
      "  Job number              ____",
      "  Estimate number         ____",
      "  Classification code     ______",
      "  Campaign code           ____     Desc. ________________________________",
      "  Account executive       ___",
      "  Job description         ____________________________________________",
      "  Job title line  1       __________________________________________________",
      "  Job title line 2        __________________________________________________",
      "  Estimate Description lines",
      "   __________________________________________________________________________",
      "   __________________________________________________________________________",
      "   __________________________________________________________________________",
      " ",
      "  Date Estimate opened    __-__-__  Markup how?  _     Markup percent ______%",
      "  Job Due Date            __-__-__       Client's Budget Amount ___________",
      "  Billing Category Group Level of detail   1: _  2: _  3: _  4: _",
      "  Recalculate Estimated time how ? _  (BCD-Bill Cat,123 Empl,Fix)",
      "  Fixed hourly rate  ______           Continued on the next screen...",
      PAGE_END_MARKER,
      " ",
      " Client       ____",
      " Estimate No. ____",
      " Classification Code ______",
      "                          ────Media information────",
      " ",
      "Media Type 1 ____________  Amount ___________    Contract 1 __________________",
      " ",
      " ",
      "  Media 1 Description __________________________________________________",
      "                      __________________________________________________",
      "                      __________________________________________________",
      " ",
      "Media Type 2 ____________  Amount ___________    Contract 2 __________________",
      " ",
      " ",
      "  Media 2 Description __________________________________________________",
      "                      __________________________________________________",
      "                      __________________________________________________",
      " ",
      "                                           Date Changed __/__/__ __:__",
      FORM_END_MARKER,
  };
}

// The kinds of field that the form is made of.

FieldDefinition FreeText(FieldBinding value, int row, int column) {
  return {.boundTo = value, .fieldRow = row, .fieldColumn = column};
}

FieldDefinition Code(FieldBinding value, int row, int column) {
  return {.boundTo = value, .fieldRow = row, .fieldColumn = column, .upperCase = true};
}

FieldDefinition ZeroFilledCode(FieldBinding value, int row, int column) {
  FieldDefinition field = Code(value, row, column);
  field.zeroFill = field.rightJustify = true;
  return field;
}

// One of the letters in `allowedValues`, at first the first.
FieldDefinition Choice(FieldBinding value, int row, int column, std::string_view allowedValues) {
  FieldDefinition field = Code(value, row, column);
  field.defaultValue = Left(allowedValues, 1);
  field.allowedValues = allowedValues;
  return field;
}

FieldDefinition Digits(FieldBinding value, int row, int column, const char* low, const char* high,
                       FieldType type = FIELD_NUMBER) {
  return {.boundTo = value,
          .fieldType = type,
          .fieldRow = row,
          .fieldColumn = column,
          .zeroFill = true,
          .rightJustify = true,
          .lowLimit = low,
          .highLimit = high};
}

FieldDefinition Amount(FieldBinding value, int row, int column, const char* high) {
  FieldDefinition field = Digits(value, row, column, "0", high);
  field.zeroFill = false;
  field.decimalsOrHidden = 2;
  return field;
}

FieldDefinition DescriptionLine(FieldBinding value, int row) {
  FieldDefinition field = FreeText(value, row, 4);
  field.defaultValue = PROGRAM_INPUT_MARKER;
  return field;
}

FieldDefinition Copy(int width, int row, int column) {
  return {
      .fieldType = FIELD_DISPLAY_ONLY, .fieldWidth = width, .fieldRow = row, .fieldColumn = column};
}

FieldDefinition Required(FieldDefinition field) {
  field.required = true;
  return field;
}

// In the order of `Field`.
std::vector<FieldDefinition> Fields(EstimateMasterRecord& estimate) {
  return {
      Required(ZeroFilledCode(estimate.clientCode, 4, 27)),
      Digits(estimate.jobNumber, 5, 27, "1", "9999"),
      Required(Digits(estimate.estimateNumber, 6, 27, "1", "9999")),
      Required(Code(estimate.classificationCode, 7, 27)),
      Code(estimate.campaignCode, 8, 27),
      FreeText(estimate.campaignDescription, 8, 42),
      Required(ZeroFilledCode(estimate.accountExecutive, 9, 27)),
      Required(FreeText(estimate.jobDescription, 10, 27)),
      FreeText(estimate.jobTitleLine1, 11, 27),
      FreeText(estimate.jobTitleLine2, 12, 27),
      DescriptionLine(estimate.descriptionLine1, 14),
      DescriptionLine(estimate.descriptionLine2, 15),
      DescriptionLine(estimate.descriptionLine3, 16),
      Required(Digits(estimate.openedMonth, 18, 27, "01", "12", FIELD_DATE_MM)),
      Required(Digits(estimate.openedDay, 18, 30, "01", "31", FIELD_DATE_DD)),
      Required(Digits(estimate.openedYear, 18, 33, "00", "99", FIELD_DATE_YY)),
      Required(Choice(estimate.markupHow, 18, 50, "BF")),
      Amount(estimate.markupPercent, 18, 71, "999.99"),
      Required(Digits(estimate.dueMonth, 19, 27, "01", "12", FIELD_DATE_MM)),
      Required(Digits(estimate.dueDay, 19, 30, "01", "31", FIELD_DATE_DD)),
      Required(Digits(estimate.dueYear, 19, 33, "00", "99", FIELD_DATE_YY)),
      Amount(estimate.clientBudgetAmount, 19, 65, "9999999.99"),
      Required(Digits(estimate.detailLevel1, 20, 47, "0", "9")),
      Required(Digits(estimate.detailLevel2, 20, 53, "0", "9")),
      Required(Digits(estimate.detailLevel3, 20, 59, "0", "9")),
      Digits(estimate.detailLevel4, 20, 65, "0", "9"),
      Required(Choice(estimate.recalculateHow, 21, 36, "BCDF123")),
      Amount(estimate.fixedHourlyRate, 22, 22, "999.99"),

      Copy(4, 4, 15),
      Copy(4, 5, 15),
      Copy(6, 6, 22),
      Code(estimate.mediaType1, 9, 14),
      Amount(estimate.mediaAmount1, 9, 35, "99999999.99"),
      Code(estimate.contract1, 9, 61),
      FreeText(estimate.media1DescriptionLine1, 12, 23),
      FreeText(estimate.media1DescriptionLine2, 13, 23),
      FreeText(estimate.media1DescriptionLine3, 14, 23),
      Code(estimate.mediaType2, 16, 14),
      Amount(estimate.mediaAmount2, 16, 35, "99999999.99"),
      Code(estimate.contract2, 16, 61),
      FreeText(estimate.media2DescriptionLine1, 19, 23),
      FreeText(estimate.media2DescriptionLine2, 20, 23),
      FreeText(estimate.media2DescriptionLine3, 21, 23),
      Required(Digits(estimate.changedMonth, 23, 57, "01", "12", FIELD_TODAY_MM)),
      Required(Digits(estimate.changedDay, 23, 60, "01", "31", FIELD_TODAY_DD)),
      Required(Digits(estimate.changedYear, 23, 63, "00", "99", FIELD_TODAY_YY)),
      Required(Digits(estimate.changedHour, 23, 66, "00", "23", FIELD_NOW_HOUR)),
      Required(Digits(estimate.changedMinute, 23, 69, "00", "59", FIELD_NOW_MINUTE)),
  };
}

}  // namespace

FormDefinition OpenEstimatesForm(EstimateMasterRecord& estimate) {
  FormDefinition form{
      .formTitle = "Open Estimates", .screenLines = ScreenLines(), .fields = Fields(estimate)};
  for (int field = CLIENT_COPY; field <= CHANGED_MINUTE; ++field) {
    form.fields.at(field - 1).fieldPage = 1;
  }
  return form;
}

}  // namespace estimating::krheader
