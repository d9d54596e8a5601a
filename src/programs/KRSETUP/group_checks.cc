/*
 * Checks the category groups field by field and opens or closes later fields by changing their
 * types on the form. A blank phrase in group 2 or 3 can close everything from there to the last
 * category, while group 4 closes only its own ranges. A category that is filled in must exist, and
 * when the To of a range is entered, both ends must be of one type. Restoring the field types is
 * what opens closed fields again.
 */
#include "programs/KRSETUP/group_checks.h"

#include <utility>

#include "programs/KRSETUP/category_types.h"
#include "programs/KRSETUP/form.h"

namespace estimating::krsetup {
namespace {

constexpr int NAME_ROW = 19;
constexpr int ERROR_ROW = 20;
constexpr int BOX_TEXT_COLUMN = 9;
constexpr int SHOWN_NAME_WIDTH = 20;
// Three digits, " = " and a name of 20 make 26 columns, so this many blanks wipe out a whole name
// line.
constexpr int NAME_LINE_WIDTH = 27;

constexpr std::string_view BLANK_PHRASE_WARNING =
    "If this PHRASE is blank you may NOT add the next phrase.";
constexpr std::string_view BLANK_PHRASE_CHOICE =
    "Press ESC to enter a phrase or Enter to continue.";

}  // namespace

void GroupChecks::ShowPresentCategory(int field) { ShowCategoryName(field, NAME_ROW); }

AbortFlag GroupChecks::CheckGroupPhraseField(int field) {
  if (field == GROUP_1_PHRASE) form_.RestoreFieldTypes();
  // A phrase that is already closed was passed over, not left blank by the operator, so it brings
  // no second warning.
  if ((field == GROUP_2_PHRASE || field == GROUP_3_PHRASE) && IsBlank(form_.Value(field)) &&
      IsOpen(field)) {
    return WarnOfBlankPhrase(field);
  }
  // Wipes out the last type message by its own length, as it is longer than a name line. The
  // exchange sets the length to 0, so it is wiped only once.
  display_.PrintAt(ERROR_ROW, BOX_TEXT_COLUMN, Blanks(std::exchange(typeMessageLength_, 0)));
  if (field == GROUP_4_PHRASE) OpenOrCloseLastGroup();
  return IsCategoryField(field) ? CheckCategoryField(field) : ABORT_NONE;
}

AbortFlag GroupChecks::WarnOfBlankPhrase(int field) {
  display_.Beep();
  display_.FlushKeyboard();
  display_.SetStatusColours();
  display_.PrintAt(NAME_ROW, BOX_TEXT_COLUMN, BLANK_PHRASE_WARNING);
  display_.PrintAt(ERROR_ROW, BOX_TEXT_COLUMN, BLANK_PHRASE_CHOICE);
  display_.SetNormalColours();
  const Key answer = display_.WaitEnterOrEsc();
  display_.PrintAt(NAME_ROW, BOX_TEXT_COLUMN, Blanks(Length(BLANK_PHRASE_WARNING)));
  display_.PrintAt(ERROR_ROW, BOX_TEXT_COLUMN, Blanks(Length(BLANK_PHRASE_CHOICE)));

  if (answer == Key::ESC) return ABORT_REJECT;
  // The blank phrase is closed along with what follows: from field 6 or 11 up to field 20.
  form_.SetFieldTypes(field, LAST_CATEGORY, FIELD_DISPLAY_ONLY);
  return ABORT_NONE;
}

void GroupChecks::OpenOrCloseLastGroup() {
  if (IsBlank(form_.Value(GROUP_4_PHRASE))) {
    for (int field = GROUP_4_PHRASE + 1; field <= LAST_CATEGORY; ++field) BlankAndClose(field);
  } else if (IsOpen(GROUP_4_PHRASE)) {
    form_.RestoreFieldTypes(GROUP_4_PHRASE + 1, LAST_CATEGORY);
  }
}

AbortFlag GroupChecks::CheckCategoryField(int field) {
  if (!IsOpen(field)) return ABORT_NONE;
  const std::string_view category = form_.Value(field);
  // A blank closes the field after it, as long as that belongs to a group.
  if (IsBlank(category) && field != LAST_CATEGORY) {
    // A blank From in field 4 empties and closes the To in field 5. A blank To in field 5 closes
    // field 6, the next phrase, but leaves its text.
    if (IsFromField(field)) {
      BlankAndClose(field + 1);
    } else {
      form_[field + 1].fieldType = FIELD_DISPLAY_ONLY;
    }
    return ABORT_NONE;
  }

  // This opens the fourth group's ranges too, even under a blank phrase; they are closed again
  // when that phrase is passed.
  form_.RestoreFieldTypes();
  // The row above names the field that takes input next, so both ends of a range show together.
  ShowCategoryName(field, ERROR_ROW);
  // The only blank that gets this far is one in the last category field, and it is not looked up.
  if (!IsBlank(category) && !categories_.Find(category)) return ABORT_REJECT;
  return IsFromField(field) ? ABORT_NONE : CheckRangeTypeMatch(field);
}

AbortFlag GroupChecks::CheckRangeTypeMatch(int toField) {
  const std::string_view from = form_.Value(toField - 1);
  const std::string_view to = form_.Value(toField);
  if (GetCategoryType(limits_, IntegerOf(from)) == GetCategoryType(limits_, IntegerOf(to))) {
    return ABORT_NONE;
  }
  const std::string message = Concat("Bill. Cat ", to, " Not the same Type as Bill. Cat ", from);
  display_.PrintAt(ERROR_ROW, BOX_TEXT_COLUMN, message);
  typeMessageLength_ = Length(message);
  return ABORT_REJECT;
}

void GroupChecks::ShowCategoryName(int field, int nameRow) {
  const std::string_view category = form_.Value(field);
  const std::string line =
      IsBlank(category) ? Blanks(NAME_LINE_WIDTH)
                        : Concat(category, " = ",
                                 Left(categories_.LookUp(category).categoryName, SHOWN_NAME_WIDTH));
  display_.SetNormalColours();
  display_.PrintAt(nameRow, BOX_TEXT_COLUMN, line);
}

void GroupChecks::BlankAndClose(int field) {
  form_.SetValue(field, "");
  form_[field].fieldType = FIELD_DISPLAY_ONLY;
  view_.ShowField(field);
}

}  // namespace estimating::krsetup
