#include "programs/KRGROUPS/form.h"

#include <array>

#include "records/control_record.h"

namespace estimating::krgroups {
namespace {

constexpr int CODE_ROW = 4;
constexpr int FIRST_SLOT_ROW = 9;
constexpr int SLOT_ROWS = 10;

void AddPageLines(std::vector<std::string>& lines, bool isLastPage) {
  lines.insert(lines.end(),
               {"", " Code: ______          Description: ________________________________________",
                "", " Billing Categories for :", "", ""});
  lines.insert(lines.end(), SLOT_ROWS, " ___                               ___");
  if (isLastPage) {
    lines.emplace_back(FORM_END_MARKER);
  } else {
    lines.insert(lines.end(), {"", "", "                        Continued on the next screen...",
                               PAGE_END_MARKER});
  }
}

void AddPageFields(std::vector<FieldDefinition>& fields, ClassificationRecord& record, int page) {
  const std::array codes{&record.classificationCode, &record.classificationCodePage2,
                         &record.classificationCodePage3, &record.classificationCodePage4};
  fields.push_back({.boundTo = *codes.at(page),
                    .fieldPage = page,
                    .fieldRow = CODE_ROW,
                    .fieldColumn = 8,
                    .required = page == 0,
                    .upperCase = true});
  // The record holds the description once, and the later pages only show it again.
  fields.push_back({.boundTo = record.description,
                    .fieldPage = page,
                    .fieldType = page == 0 ? FIELD_TEXT : FIELD_DISPLAY_ONLY,
                    .fieldRow = CODE_ROW,
                    .fieldColumn = 37,
                    .required = page == 0});
  for (int place = 0; place < SLOTS_PER_GROUP; ++place) {
    fields.push_back({.boundTo = record.BillingCategory(page * SLOTS_PER_GROUP + place + 1),
                      .fieldPage = page,
                      .fieldType = FIELD_NUMBER,
                      .fieldRow = FIRST_SLOT_ROW + place % SLOT_ROWS,
                      .fieldColumn = place < SLOT_ROWS ? 2 : 36,
                      .zeroFill = true,
                      .rightJustify = true,
                      .lowLimit = "1",
                      .highLimit = "999"});
  }
}

}  // namespace

FormDefinition ClassificationForm(ClassificationRecord& record) {
  FormDefinition form{.formTitle = "Classification Codes"};
  for (int page = 0; page < CATEGORY_GROUP_COUNT; ++page) {
    AddPageLines(form.screenLines, page == CATEGORY_GROUP_COUNT - 1);
    AddPageFields(form.fields, record, page);
  }
  return form;
}

}  // namespace estimating::krgroups
