/*
 * Builds the form page by page, as screen lines and as fields whose rows and columns must agree
 * with them. The fields are tied to the record passed in, so it has to outlive the form. Each page
 * lists code, description and slots in the order of `Field`, on which the arithmetic of
 * `FieldOnPage` rests.
 */
#include "programs/KRGROUPS/form.h"

#include <array>

#include "entry/field_kinds.h"
#include "records/control_record.h"

namespace estimating::krgroups {
namespace {

constexpr int CODE_ROW = 4;
// Six lines come before the slots, and the first line of a page is at row 3, which makes 9.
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

std::vector<FieldDefinition> PageFields(ClassificationRecord& record, int page) {
  const std::array codes{&record.classificationCode, &record.classificationCodePage2,
                         &record.classificationCodePage3, &record.classificationCodePage4};
  const FieldDefinition code = Code(*codes.at(page), CODE_ROW, 8);
  // The record holds the description once, and the later pages only show it again.
  const FieldDefinition description = FreeText(record.description, CODE_ROW, 37);
  std::vector fields = page == 0 ? std::vector{Required(code), Required(description)}
                                 : std::vector{code, DisplayOnly(description)};
  for (int place = 0; place < SLOTS_PER_GROUP; ++place) {
    // Slots run down the left column and then the right: place 9 is at row 18, column 2, and place
    // 10 at row 9, column 36. The record counts its slots from 1 across all pages, hence the 1
    // added.
    fields.push_back(Digits(record.BillingCategory(page * SLOTS_PER_GROUP + place + 1),
                            FIRST_SLOT_ROW + place % SLOT_ROWS, place < SLOT_ROWS ? 2 : 36, "1",
                            "999"));
  }
  return fields;
}

}  // namespace

FormDefinition ClassificationForm(ClassificationRecord& record) {
  FormDefinition form{.formTitle = "Classification Codes"};
  std::vector<std::vector<FieldDefinition>> pages;
  for (int page = 0; page < CATEGORY_GROUP_COUNT; ++page) {
    AddPageLines(form.screenLines, page == CATEGORY_GROUP_COUNT - 1);
    pages.push_back(PageFields(record, page));
  }
  form.fields = OnPages(pages);
  return form;
}

}  // namespace estimating::krgroups
