/*
 * Checks the categories typed into a form whose pages each stand for one category group.
 * `CheckSlot` is the way in: it refuses duplicates and unknown codes, closes the rest of a page
 * after an empty slot, and passes a category outside the page's group to `MoveToNextPage`. The
 * form lies over the record's buffer, so a value set in one is at once in the other.
 */
#include "programs/KRGROUPS/category_slots.h"

#include <algorithm>

#include "programs/KRGROUPS/form.h"

namespace estimating::krgroups {
namespace {

constexpr int REFUSAL_ROW = 23;
// Three digits of the slot and a space.
constexpr int NAME_OFFSET = 4;

}  // namespace

void CategorySlots::StartPass() {
  restClosed_ = {};
  movedSlot_ = 0;
}

void CategorySlots::OpenPage(int page) {
  form_.RestoreFieldTypes(FieldOnPage(page, FIRST_SLOT), FieldOnPage(page, LAST_SLOT));
  // Or the next category typed would overwrite it.
  if (movedSlot_ != 0) form_[movedSlot_].fieldType = FIELD_DISPLAY_ONLY;
}

AbortFlag CategorySlots::CheckSlot(int field) {
  // Input has reached the moved category, so `OpenPage` need not protect it any longer.
  if (field == movedSlot_) movedSlot_ = 0;
  if (const AbortFlag refusal = CheckDuplicateCategory(field); refusal != ABORT_NONE) {
    return refusal;
  }
  if (!ShowCategoryName(field)) return ABORT_REJECT;

  const int page = PageOf(field);
  if (IsBlank(form_.Value(field))) {
    // An empty slot after the last category ends the page.
    if (!restClosed_.at(page) && RestOfPageIsBlank(field)) {
      CloseRestOfPage(field);
      restClosed_.at(page) = true;
    }
    return ABORT_NONE;
  }
  // A category typed here reopens the slots that an earlier empty entry closed, and lets the page
  // be closed anew.
  form_.RestoreFieldTypes(field, PageEnd(field));
  restClosed_.at(page) = false;
  return CheckCategoryInGroupRange(form_.Value(field), page) ? ABORT_NONE : MoveToNextPage(field);
}

bool CategorySlots::ShowCategoryName(int field) {
  const FieldDefinition& slot = form_[field];
  const bool empty = IsBlank(slot.Value());
  // A blank slot counts as known: the empty record prints a blank name over the old one.
  const auto category = empty ? BillingCategoryRecord() : categories_.Find(slot.Value());
  display_.PrintAt(slot.fieldRow, slot.fieldColumn + NAME_OFFSET,
                   (category ? *category : categories_.LookUp(slot.Value())).categoryName);
  return category.has_value();
}

// Goes by the record, which also has the slots of pages that the form has lost.
AbortFlag CategorySlots::CheckDuplicateCategory(int field) {
  const Text<3> entry = form_.Value(field);
  // The record already holds the entry itself, so one match is normal and two mean a duplicate.
  if (std::ranges::count(record_.Categories(), entry.View(), &Text<3>::View) < 2) return ABORT_NONE;
  display_.SetMessageColours();
  display_.ShowMessage(REFUSAL_ROW,
                       Concat("Category ", entry, " is a duplicate...press <Esc> and re-enter."));
  display_.Beep();
  display_.WaitEnterOrEsc();
  display_.SetNormalColours();
  display_.ClearRow(REFUSAL_ROW);
  return ABORT_CALL_AGAIN;
}

bool CategorySlots::CheckCategoryInGroupRange(std::string_view category, int page) const {
  const int number = IntegerOf(category);
  const auto& ranges = groups_.at(page).ranges;
  // Zero is turned down first, so an unused range of 0 to 0 cannot let it in.
  return number > 0 && (ranges[0].Holds(number) || ranges[1].Holds(number));
}

// The slots after `field`.
bool CategorySlots::RestOfPageIsBlank(int field) const {
  for (int later = field + 1; later <= PageEnd(field); ++later) {
    if (!IsBlank(form_.Value(later))) return false;
  }
  return true;
}

// Closes `field` too, though `RestOfPageIsBlank` looks only at the slots after it.
void CategorySlots::CloseRestOfPage(int field) {
  form_.SetFieldTypes(field, PageEnd(field), FIELD_DISPLAY_ONLY);
}

// So categories can be typed one after the other, and the first of the next group turns the page.
AbortFlag CategorySlots::MoveToNextPage(int field) {
  const int page = PageOf(field);
  const int target = FieldOnPage(page + 1, FIRST_SLOT);
  // `LastPage` is tested before the target is read, because the form has no such field after its
  // last page. An entry in the last slot of a page may move, as nothing follows it.
  if (!RestOfPageIsBlank(field) || page == form_.LastPage() || !IsBlank(form_.Value(target))) {
    return ShowCategoryNotInRange(field, page);
  }
  if (!CheckCategoryInGroupRange(form_.Value(field), page + 1)) {
    return ShowCategoryNotInRange(field, page + 1);
  }
  // The copy comes first, because `EmptySlot` wipes the source.
  form_.SetValue(target, form_.Value(field));
  movedSlot_ = target;
  EmptySlot(field);
  CloseRestOfPage(field);
  return ABORT_NONE;
}

AbortFlag CategorySlots::ShowCategoryNotInRange(int field, int page) {
  display_.ClearRow(HINT_ROW);
  display_.SetMessageColours();
  display_.ShowMessage(REFUSAL_ROW, Concat("Category ", form_.Value(field), " is not in ",
                                           TrimRight(groups_.at(page).phrase), " range ."));
  display_.ShowMessage(HINT_ROW, "Press <Esc>, and correct.");
  display_.Sound(TONE_600);
  display_.WaitEnterOrEsc();
  display_.SetNormalColours();
  display_.ClearRow(REFUSAL_ROW);
  display_.ClearRow(HINT_ROW);
  // Comes after the message, which still needs the value. A duplicate, by contrast, is left in its
  // slot.
  EmptySlot(field);
  return ABORT_CALL_AGAIN;
}

void CategorySlots::EmptySlot(int field) {
  form_.SetValue(field, "");
  ShowCategoryName(field);
}

}  // namespace estimating::krgroups
