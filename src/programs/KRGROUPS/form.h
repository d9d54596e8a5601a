// The form of a classification: a page for each category group, all four laid out alike.
#pragma once

#include "entry/form.h"
#include "records/classification_records.h"

namespace estimating::krgroups {

// The fields of the first page. The later pages repeat them, with copies of code and description.
enum Field { CODE = 1, DESCRIPTION, FIRST_SLOT, LAST_SLOT = FIRST_SLOT + SLOTS_PER_GROUP - 1 };

inline constexpr int FIELDS_PER_PAGE = LAST_SLOT;

// Pages count from 0, as the groups of the control record do.
constexpr int FieldOnPage(int page, Field field) { return page * FIELDS_PER_PAGE + field; }
constexpr int PageOf(int field) { return (field - 1) / FIELDS_PER_PAGE; }
constexpr int PageEnd(int field) { return FieldOnPage(PageOf(field), LAST_SLOT); }
constexpr bool IsCodeField(int field) { return field == FieldOnPage(PageOf(field), CODE); }
constexpr bool IsSlotField(int field) { return field >= FieldOnPage(PageOf(field), FIRST_SLOT); }

FormDefinition ClassificationForm(ClassificationRecord& record);

}  // namespace estimating::krgroups
