/*
 * Describes the two-page estimate form: the fixed text of the screen and the fields laid over it.
 * ScreenLines gives the text, EstimatePage and MediaPage give the fields, and OpenEstimatesForm
 * joins them into one definition. Text and fields meet only through row and column numbers, so
 * moving a line means changing both. The fields are built on members of the record passed in,
 * which must outlive the form.
 */
#include "programs/KRHEADER/form.h"

#include "entry/field_kinds.h"

namespace estimating::krheader {
namespace {

std::vector<std::string> ScreenLines() {
  // The first line of each page is row 3, and columns count from 1. The client number is on the
  // second line, so in row 4, and its underscores follow 26 characters, so they begin in column
  // 27. After the page end marker the rows start again at 3.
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

FieldDefinition DescriptionLine(FieldBinding value, int row) {
  // The editor of these lines moves text between them by the width of the one being edited, so the
  // three need the same width.
  return WithDefault(PROGRAM_INPUT_MARKER, FreeText(value, row, 4));
}

FieldDefinition Copy(int width, int row, int column) {
  // Has no binding to the record; CopyKeysToSecondPage supplies the value.
  return {
      .fieldType = FIELD_DISPLAY_ONLY, .fieldWidth = width, .fieldRow = row, .fieldColumn = column};
}

// Both pages are in the order of `Field`.
std::vector<FieldDefinition> EstimatePage(EstimateMasterRecord& estimate) {
  // Other code depends on this order: the look-ups refresh the copies for fields up to the
  // classification, the editor steps from one description line to the next, and the job ticket
  // redraws from due month to budget. The job number is not required, since an estimate may have
  // no job. The markup percent and the fixed rate are opened and closed later by AskOnlyIf, as the
  // methods they belong to change.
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
      DatePart(estimate.openedMonth, 18, 27, FIELD_DATE_MM),
      DatePart(estimate.openedDay, 18, 30, FIELD_DATE_DD),
      DatePart(estimate.openedYear, 18, 33, FIELD_DATE_YY),
      Choice(estimate.markupHow, 18, 50, "BF"),
      Figure(estimate.markupPercent, 18, 71, "999.99"),
      DatePart(estimate.dueMonth, 19, 27, FIELD_DATE_MM),
      DatePart(estimate.dueDay, 19, 30, FIELD_DATE_DD),
      DatePart(estimate.dueYear, 19, 33, FIELD_DATE_YY),
      Figure(estimate.clientBudgetAmount, 19, 65, "9999999.99"),
      Required(Digits(estimate.detailLevel1, 20, 47, "0", "9")),
      Required(Digits(estimate.detailLevel2, 20, 53, "0", "9")),
      Required(Digits(estimate.detailLevel3, 20, 59, "0", "9")),
      Digits(estimate.detailLevel4, 20, 65, "0", "9"),
      Choice(estimate.recalculateHow, 21, 36, "BCDF123"),
      Figure(estimate.fixedHourlyRate, 22, 22, "999.99"),
  };
}

std::vector<FieldDefinition> MediaPage(EstimateMasterRecord& estimate) {
  // The three copies repeat client, estimate and classification. The second medium lies seven rows
  // below the first, as 9 and 16 or 12 and 19 show, and the row under each media type is left free
  // for its name. The last five fields hold the date and time of the change.
  return {
      Copy(4, 4, 15),
      Copy(4, 5, 15),
      Copy(6, 6, 22),
      Code(estimate.mediaType1, 9, 14),
      Figure(estimate.mediaAmount1, 9, 35, "99999999.99"),
      Code(estimate.contract1, 9, 61),
      FreeText(estimate.media1DescriptionLine1, 12, 23),
      FreeText(estimate.media1DescriptionLine2, 13, 23),
      FreeText(estimate.media1DescriptionLine3, 14, 23),
      Code(estimate.mediaType2, 16, 14),
      Figure(estimate.mediaAmount2, 16, 35, "99999999.99"),
      Code(estimate.contract2, 16, 61),
      FreeText(estimate.media2DescriptionLine1, 19, 23),
      FreeText(estimate.media2DescriptionLine2, 20, 23),
      FreeText(estimate.media2DescriptionLine3, 21, 23),
      DatePart(estimate.changedMonth, 23, 57, FIELD_TODAY_MM),
      DatePart(estimate.changedDay, 23, 60, FIELD_TODAY_DD),
      DatePart(estimate.changedYear, 23, 63, FIELD_TODAY_YY),
      DatePart(estimate.changedHour, 23, 66, FIELD_NOW_HOUR),
      DatePart(estimate.changedMinute, 23, 69, FIELD_NOW_MINUTE),
  };
}

}  // namespace

FormDefinition OpenEstimatesForm(EstimateMasterRecord& estimate) {
  // FieldChecks and EstimateDefaults write to the estimate file's buffer and then redraw, so the
  // form shows their values only when it is built on that buffer.
  return {.formTitle = "Open Estimates",
          .screenLines = ScreenLines(),
          .fields = OnPages({EstimatePage(estimate), MediaPage(estimate)})};
}

}  // namespace estimating::krheader
