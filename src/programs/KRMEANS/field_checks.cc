// What AveragesProgram checks as the operator types, and the texts beside the fields.
#include "programs/KRMEANS/averages_program.h"

namespace estimating::krmeans {
namespace {

constexpr int LOOKUP_COLUMN = 32;
// What a blank code clears beside its field: a classification's description, or a category's name
// and the 16 columns after it.
constexpr int CLASSIFICATION_CLEARED_WIDTH = 40;
constexpr int CATEGORY_CLEARED_WIDTH = 41;

}  // namespace

AbortFlag AveragesProgram::AfterFieldInAdd(const AcceptedField& accepted) {
  return CheckAverageField(accepted.currentField);
}

AbortFlag AveragesProgram::AfterFieldInChange(const AcceptedField& accepted) {
  return CheckAverageField(accepted.currentField);
}

AbortFlag AveragesProgram::CheckAverageField(int field) {
  ShowFieldLookups(field);
  const std::string_view code = view_.ActiveForm().Value(field);
  if (field == CLASSIFICATION) return LookUpClassification(code);
  if (field != BILL_CATEGORY) return ABORT_NONE;

  SetHoursFieldsByCategoryType();
  // An average whose category has since been dropped from billing can still be corrected.
  if (view_.entryMode != MODE_CHANGE && !categoryNameTable_.Find(code)) return ABORT_REJECT;
  return CheckCategoryInClassification();
}

AbortFlag AveragesProgram::LookUpClassification(std::string_view code) {
  const std::optional<ClassificationRecord> classification = classifications_.Find(code);
  if (!classification) return ABORT_REJECT;
  if (!view_.DetailFormActive()) headerClass_ = *classification;
  return ABORT_NONE;
}

// Only agency time is counted in hours.
void AveragesProgram::SetHoursFieldsByCategoryType() {
  const bool isTime = timeCategories_.Holds(IntegerOf(averages_->billingCategory));
  for (const Field hours : {WEIGHTED_HOURS, LAST_HOURS}) {
    detailForm_[hours].fieldType = isTime ? FIELD_NUMBER : FIELD_DISPLAY_ONLY;
  }
}

AbortFlag AveragesProgram::CheckCategoryInClassification() {
  if (!headerClass_.Lists(averages_->billingCategory)) {
    return RefuseCategory("Not in classification");
  }
  return view_.entryMode == MODE_ADD ? CheckAverageExists() : ABORT_NONE;
}

AbortFlag AveragesProgram::CheckAverageExists() {
  if (!averages_.Find(Concat(averages_->classificationCode, averages_->billingCategory))) {
    return ABORT_NONE;
  }
  display_.Beep();
  return RefuseCategory("Average record exists");
}

// The reason takes the place of the category's name.
AbortFlag AveragesProgram::RefuseCategory(const Text<25>& reason) {
  ShowBeside(BILL_CATEGORY, reason);
  return ABORT_REJECT;
}

void AveragesProgram::ShowFieldLookups(int field) {
  if (field != CLASSIFICATION && field != BILL_CATEGORY) return;
  const std::string_view code = view_.ActiveForm().Value(field);
  if (IsBlank(code)) {
    ShowBeside(field, Blanks(field == CLASSIFICATION ? CLASSIFICATION_CLEARED_WIDTH
                                                     : CATEGORY_CLEARED_WIDTH));
  } else if (field == CLASSIFICATION) {
    ShowBeside(field, classifications_.LookUp(code).description);
  } else {
    ShowBeside(field, categoryNameTable_.LookUp(code).categoryName);
  }
}

void AveragesProgram::ShowBeside(int field, std::string_view text) {
  display_.PrintAt(view_.ActiveForm()[field].fieldRow, LOOKUP_COLUMN, text);
}

LookupChoice AveragesProgram::SelectLookupFile(int field) {
  if (field == CLASSIFICATION) return {.file = &classifications_};
  if (field == BILL_CATEGORY) return {.file = &files_.AccessBillingCategoryFile()};
  return {};
}

}  // namespace estimating::krmeans
