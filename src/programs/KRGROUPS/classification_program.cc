/*
 * Ties the classification form to its record and to the checks around each operation.
 * `OpenAllFiles` has to come first: it fills `groups_`, which the slot checks and captions read,
 * and cuts the form to the groups in use. Field checks go to `slots_` for categories and are
 * handled here for the other fields. A new code or a delete is refused while an estimate still
 * uses the old code.
 */
#include "programs/KRGROUPS/classification_program.h"

#include <algorithm>
#include <string>

#include "programs/KRGROUPS/warning.h"

namespace estimating::krgroups {
namespace {

constexpr int CAPTION_ROW = 6;
constexpr int CAPTION_COLUMN = 26;
constexpr int CAPTION_END = 78;

bool HasRange(const CategoryGroup& group) {
  return std::ranges::any_of(group.ranges, [](const CategoryRange& range) {
    return IntegerOf(range.from) != 0 || IntegerOf(range.to) != 0;
  });
}

// The form ends before the first of the later groups that has no phrase.
int LastPageFor(const CategoryGroups& groups) {
  // With phrases on groups 0, 1 and 3 only, the answer is 1: the gap at 2 ends the form, and group
  // 3 gets no page. Group 0 has its page even with a blank phrase.
  int page = 0;
  while (page + 1 < CATEGORY_GROUP_COUNT && !IsBlank(groups.at(page + 1).phrase)) ++page;
  return page;
}

std::string RangeText(const CategoryRange& range) {
  return Concat("Category  ", RightAligned(std::to_string(IntegerOf(range.from)), 3), " to ",
                RightAligned(std::to_string(IntegerOf(range.to)), 3));
}

}  // namespace

AbortFlag ClassificationProgram::OpenAllFiles() {
  // `slots_` refers to `groups_`, so filling it here gives the slots their ranges as well.
  groups_ = files_.AccessEstimatingControlFile().Only().groups;
  if (std::ranges::none_of(groups_, HasRange)) {
    display_.Beep();
    display_.ShowMessageAndWait("The control file must be set up before taking this option!");
    return ABORT_REJECT;
  }
  form_.CutAfter(FieldOnPage(LastPageFor(groups_), LAST_SLOT));
  ShowClassificationWarning(display_);
  return ABORT_NONE;
}

AbortFlag ClassificationProgram::CheckClassificationField(int field) {
  if (IsSlotField(field)) return slots_.CheckSlot(field);
  if (field == CODE) {
    form_.RestoreFieldTypes(CODE, CODE);  // BeforeChange may have had it passed over
    CopyCodeToLaterPages();
    // Has to come before `OpenPage` below, which would close a slot moved in an earlier pass.
    slots_.StartPass();
  }
  if (IsCodeField(field)) ShowGroupCaption(PageOf(field));
  slots_.OpenPage(PageOf(field));
  return ABORT_NONE;
}

// The record keeps all its copies, also for pages that the form has lost.
void ClassificationProgram::CopyCodeToLaterPages() {
  record_.classificationCodePage2 = record_.classificationCode;
  record_.classificationCodePage3 = record_.classificationCode;
  record_.classificationCodePage4 = record_.classificationCode;
  // Only pages still on the form have a field to set, unlike the copies above.
  for (int page = 1; page <= form_.LastPage(); ++page) {
    form_[FieldOnPage(page, CODE)].fieldType = FIELD_DISPLAY_ONLY;
  }
}

AbortFlag ClassificationProgram::BeforeSearchEntry() {
  form_.RestoreFieldTypes();
  shownFromSecondPage_ = false;
  return ABORT_NONE;
}

// A record with nothing on its first page would look empty there. Otherwise browsing stays on the
// page that the operator chose.
AbortFlag ClassificationProgram::CheckSearchMatch() {
  CopyCodeToLaterPages();
  const bool fromSecondPage = FindFirstUsedPage() > 0 && form_.LastPage() > 0;
  if (fromSecondPage || shownFromSecondPage_) {
    // Page 1 is shown even if the first category is on page 2 or 3. Page 0 brings the operator
    // back after a record that was shown from the second page.
    view_.currentPage = fromSecondPage ? 1 : 0;
    view_.ShowFormPage();
  }
  shownFromSecondPage_ = fromSecondPage;
  return ABORT_NONE;
}

// The first page, too, when no slot is used.
int ClassificationProgram::FindFirstUsedPage() const {
  for (int slot = 1; slot <= CATEGORY_SLOT_COUNT; ++slot) {
    // Slots count from 1 and pages from 0, so slot `SLOTS_PER_GROUP` is still on page 0 and the
    // next one is on page 1.
    if (!IsBlank(record_.BillingCategory(slot))) return (slot - 1) / SLOTS_PER_GROUP;
  }
  return 0;
}

AbortFlag ClassificationProgram::BeforeChange() {
  form_.RestoreFieldTypes();
  // Such a record is opened to be filled in, so input begins after its code.
  if (record_.Categories().empty()) form_[CODE].fieldType = FIELD_DISPLAY_ONLY;
  // Kept for `BeforeUpdate`, as the form writes over the code in the buffer.
  codeBeforeChange_ = record_.classificationCode;
  return ABORT_NONE;
}

AbortFlag ClassificationProgram::BeforeUpdate() {
  if (record_.classificationCode == codeBeforeChange_) return ABORT_NONE;
  // Estimates refer to the old code, so that is the one to look for.
  return CheckClassInUse(codeBeforeChange_);
}

AbortFlag ClassificationProgram::CheckClassInUse(std::string_view code) {
  display_.ClearAndShowMessage("Checking files.......");
  display_.ShowProgress();
  AbortFlag abortFlag = ABORT_NONE;
  for (const EstimateMasterRecord& estimate : files_.AccessEstimateMasterFile().Walk()) {
    if (estimate.classificationCode != code) continue;
    display_.ShowMessageAndWait(Concat("Code ", TrimRight(code),
                                       " is in Estimate Master file. Can't continue. Press ESC."));
    abortFlag = ABORT_REJECT;
    // One use is enough to refuse. Leaving the loop and not the method lets the message lines be
    // cleared below.
    break;
  }
  display_.ClearMessageLines();
  display_.SetNormalColours();
  return abortFlag;
}

void ClassificationProgram::ShowFieldLookups(int field) {
  if (IsCodeField(field)) ShowGroupCaption(PageOf(field));
  if (IsSlotField(field)) slots_.ShowCategoryName(field);
}

void ClassificationProgram::ShowGroupCaption(int page) {
  const CategoryGroup& group = groups_.at(page);
  const std::string_view phrase = TrimRight(group.phrase);
  display_.PrintAt(CAPTION_ROW, CAPTION_COLUMN, Concat(phrase, "    ", RangeText(group.ranges[0])));
  // The page shown before may have had a second range.
  display_.ClearRow(CAPTION_ROW + 1, 1, CAPTION_END);
  if (IntegerOf(group.ranges[1].from) != 0) {
    // The word "and" with its space fills the four columns of the gap above, so both ranges line
    // up.
    display_.PrintAt(CAPTION_ROW + 1, CAPTION_COLUMN + Length(phrase),
                     "and " + RangeText(group.ranges[1]));
  }
}

LookupChoice ClassificationProgram::SelectLookupFile(int field) {
  if (!IsSlotField(field)) return {};
  return {.file = &files_.AccessBillingCategoryFile(), .helpIndex = FIRST_SLOT};
}

}  // namespace estimating::krgroups
