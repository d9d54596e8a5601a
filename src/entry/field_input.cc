/*
 * Moves the operator field by field through the active form. For each field the loop turns the
 * page if needed, gets an entry, checks it, stores it and, outside search criteria, puts it to the
 * program's hook. The verdict and the cursor move then decide whether to stay, move on or abandon
 * the pass. F9, PgDn and Down work by flags that make GetFieldEntry hand back the stored value
 * without asking, so skipped fields still go through the same checks. A refusal clears those
 * flags, which brings the operator back to the field at fault.
 */
#include "entry/field_input.h"

#include <algorithm>
#include <utility>

#include "runtime/field_order.h"
#include "runtime/value_checks.h"

namespace estimating {

bool FieldInput::RunFieldInputLoop(std::string_view inputHint, int fieldCount) {
  Form& form = ActiveForm();
  inputHint_ = inputHint;
  // A count of 0 means the whole form, and a larger count is cut to it: with 12 fields, 5 gives 5
  // and 20 gives 12.
  fieldCount_ = fieldCount > 0 ? std::min(fieldCount, form.FieldCount()) : form.FieldCount();
  currentField_ = ChooseFirstField(form.Fields(), frame_.Parameters().DayFirst());
  StopSkipping();
  ShowInputHint();

  for (;;) {
    // Exchanging it for 0 makes the request count once. A number above fieldCount_ ends the pass
    // as completed.
    if (startField > 0) currentField_ = std::exchange(startField, 0);
    if (currentField_ > fieldCount_) break;
    ReachField();
    const auto [verdict, cursorMove] = InputField();
    const bool accepted = verdict == Verdict::ACCEPTED;
    if (verdict == Verdict::ABANDONED || (!accepted && !HandleRefusal(verdict))) {
      hooks_.RaiseEvent({EVENT_FIELD_ABANDONED, currentField_});
      return false;
    }
    // A refused entry holds the operator in the field unless the move is backward, so an earlier
    // field can be put right first.
    if (accepted || IsBackward(cursorMove)) MoveToNextField(cursorMove);
    // Outside search criteria F9 does not end the loop here: the remaining fields are still
    // visited, checked and put to the program.
    if (EnteringCriteria() && completedPressed_) break;
  }
  form.KeepDuplicateValues(fieldCount_);
  return true;
}

void FieldInput::ShowInputHint() { display_.ShowHint(inputHint_); }

void FieldInput::StopSkipping() {
  completedPressed_ = pageDownPressed_ = false;
  skipRow_ = 0;
}

// A new page ends the skipping of a page or a row, and a lower row that of a row.
void FieldInput::ReachField() {
  const FieldDefinition& field = ActiveForm()[currentField_];
  if (!view_.IsOnCurrentPage(currentField_)) {
    view_.currentPage = field.fieldPage;
    view_.ShowFormPage();
    view_.ShowPageFields();
    ShowInputHint();
    pageDownPressed_ = false;
    skipRow_ = 0;
  }
  // Down on row 5 sets skipRow_ to 5, so the other fields of row 5 are passed over and the first
  // one on row 6 takes input.
  if (skipRow_ < field.fieldRow) skipRow_ = 0;
}

FieldInput::Outcome FieldInput::InputField() {
  Form& form = ActiveForm();
  // A copy: what the program changes from here on counts when the field is next reached.
  FieldDefinition field = form[currentField_];
  const ShellEvent before = hooks_.RaiseEvent({.hookCode = EVENT_BEFORE_FIELD,
                                               .currentField = currentField_,
                                               .editWidth = field.fieldWidth});
  // The program may narrow the input but not widen it: for a field of width 8, an answer of 20
  // becomes 8 and 0 becomes 1.
  field.fieldWidth = std::clamp(before.editWidth, 1, field.fieldWidth);
  // Taken once, outside the loop, so that after a refused page change the program is still told
  // the value that the field had when it was reached.
  const std::string valueBeforeInput(field.Value());

  for (;;) {
    FieldEntry entry = GetFieldEntry(field, std::string(field.Value()));
    const CursorMove move = entry.cursorMove;
    if (entry.exitCode == EXIT_ABANDON) return {Verdict::ABANDONED, move};
    if (move == CURSOR_COMPLETED) completedPressed_ = true;
    if (move == CURSOR_NEXT_PAGE) pageDownPressed_ = true;
    if (move == CURSOR_NEXT_ROW) skipRow_ = field.fieldRow;

    // A refused entry is stored too, so that it can be corrected.
    Verdict verdict = ValidateField(field, entry.entryText);
    form.SetValue(currentField_, entry.entryText);
    display_.SetNormalColours();
    if (verdict == Verdict::ACCEPTED) {
      // Shown before the program is asked, so that the hook finds the checked value on the screen.
      // It is shown again below because the hook may have changed or restored it.
      view_.ShowField(currentField_);
      verdict =
          AskProgram({currentField_, valueBeforeInput, field.Value() != valueBeforeInput, move});
    }
    view_.ShowField(currentField_);

    const bool turnsPage = move == CURSOR_NEXT_PAGE || move == CURSOR_PREVIOUS_PAGE;
    if (!turnsPage || hooks_.AllowsPageChange(move)) return {verdict, move};
    // The page change was not allowed, so the same field is read again. With the flag still set,
    // GetFieldEntry could pass over it without asking.
    pageDownPressed_ = false;
  }
}

FieldEntry FieldInput::GetFieldEntry(const FieldDefinition& field, std::string entryText) {
  // The types that follow FIELD_DISPLAY_ONLY are the stamps. The test relies on their order in the
  // enumeration.
  if (field.fieldType > FIELD_DISPLAY_ONLY) return {std::string(StampFor(field.fieldType))};

  // Only F9 passes over the last field, or PgDn and Down would complete the form unasked.
  const bool skipping = (pageDownPressed_ || skipRow_ > 0) && currentField_ != fieldCount_;
  if (!TakesInput(field.fieldType) || completedPressed_ || skipping) return {std::move(entryText)};

  StopSkipping();
  help_.ShowHelpLine(currentField_);
  FieldEntry entry = ReadFieldInput(field, std::move(entryText));
  if (entry.exitCode == EXIT_DUPLICATE) {
    // The copied value takes the place of what was typed, and is checked by ValidateField like a
    // typed one.
    entry.entryText = ActiveForm().DuplicateValue(currentField_);
  }
  return entry;
}

// The clock is read once for a date and once for a time, so that their parts belong together.
std::string_view FieldInput::StampFor(FieldType type) {
  // Day and year come from the clock reading made for the month, so the month field has to be
  // reached first. Likewise the hour comes before the minute.
  if (type == FIELD_TODAY_MM) dateNow_ = frame_.Now();
  if (type == FIELD_NOW_HOUR) timeNow_ = frame_.Now();
  switch (type) {
    case FIELD_TODAY_MM:
      return dateNow_.month;
    case FIELD_TODAY_DD:
      return dateNow_.day;
    case FIELD_TODAY_YY:
      return dateNow_.year;
    case FIELD_NOW_HOUR:
      return timeNow_.hour;
    default:
      return timeNow_.minute;
  }
}

std::vector<Key> FieldInput::EndKeys() const {
  std::vector<Key> keys = help_.HotKeys();
  keys.insert(keys.end(), programKeys.begin(), programKeys.end());
  return keys;
}

FieldEntry FieldInput::ReadFieldInput(const FieldDefinition& field, std::string entryText) {
  const EditSettings settings{display_.GetPalette().editColours, EndKeys()};
  FieldEntry entry{std::move(entryText), EXIT_AGAIN};
  // The entry is handed back to the editor each time round, so text already typed survives a help
  // window or a program key.
  while (entry.exitCode == EXIT_AGAIN) {
    if (field.IsEditedByProgram() && hooks_.EventsEnabled()) {
      entry = hooks_
                  .RaiseEvent({.hookCode = EVENT_PROGRAM_INPUT,
                               .currentField = currentField_,
                               .entry = {entry.entryText}})
                  .entry;
    } else {
      entry = EditField(display_, field, entry.entryText, settings);
    }
    if (entry.exitCode == EXIT_SPECIAL_KEY) HandleFieldSpecialKey(field, entry);
  }
  display_.SetNormalColours();
  return entry;
}

void FieldInput::HandleFieldSpecialKey(const FieldDefinition& field, FieldEntry& entry) {
  // Set first, so that each path below that does not replace the entry returns to editing.
  entry.exitCode = EXIT_AGAIN;
  // A key that is both the program's and a help key goes to the program while events are enabled.
  if (hooks_.EventsEnabled() && std::ranges::count(programKeys, entry.endKey) > 0) {
    hooks_.RaiseEvent({EVENT_PROGRAM_KEY, currentField_, entry.endKey});
    return;
  }
  const std::optional<std::string> value = help_.ShowFieldWindow(currentField_, entry.endKey);
  if (!value) return;
  // A value that a window hands back ends the field like Enter, but is never cut to fit.
  if (Length(Trim(*value)) > field.fieldWidth) {
    display_.Beep();
  } else {
    entry = {std::string(Trim(*value))};
  }
}

FieldInput::Verdict FieldInput::ValidateField(const FieldDefinition& field,
                                              std::string& entryText) const {
  const FieldType type = field.fieldType;
  if (!TakesInput(type)) return Verdict::ACCEPTED;
  if (field.required && IsBlank(entryText) && !EnteringCriteria()) {
    return type == FIELD_DATE_DD || type == FIELD_DATE_YY ? Verdict::REFUSED_SILENTLY
                                                          : Verdict::REFUSED;
  }
  // A date part is checked together with the other fields of the form. As a search criterion it is
  // checked alone, as a number.
  const std::optional<std::string> value =
      IsDatePart(type) && !EnteringCriteria()
          ? ValidateDateField(ActiveForm().Fields(), currentField_, frame_.Parameters().DayFirst(),
                              entryText)
          : ValidateEntry(field, type == FIELD_TEXT ? FIELD_TEXT : FIELD_NUMBER, entryText);
  if (!value) return Verdict::REFUSED;
  // The caller stores this checked form. On a refusal the text is left as it was typed, and that
  // is what is stored.
  entryText = *value;
  return Verdict::ACCEPTED;
}

FieldInput::Verdict FieldInput::AskProgram(const AcceptedField& accepted) {
  if (EnteringCriteria()) return Verdict::ACCEPTED;
  Form& form = ActiveForm();
  const Form::Image formBefore = form.TakeImage();
  const Screen screenBefore = display_.SaveScreen();
  const AbortFlag abortFlag = view_.entryMode == MODE_ADD ? hooks_.AfterFieldInAdd(accepted)
                                                          : hooks_.AfterFieldInChange(accepted);
  if (abortFlag == ABORT_RESTORE) {
    // Nothing that the entry led to stays behind, on the form or on the screen.
    form.RestoreImage(formBefore);
    form.SetValue(accepted.currentField, accepted.valueBeforeInput);
    display_.RestoreScreen(screenBefore);
    display_.SetNormalColours();
  }
  if (abortFlag == ABORT_NONE) return Verdict::ACCEPTED;
  // Only ABORT_REJECT leads to a beep of its own; any other abort, ABORT_RESTORE included, holds
  // the field silently.
  return abortFlag == ABORT_REJECT ? Verdict::REFUSED : Verdict::REFUSED_SILENTLY;
}

// False when the operator has no way to put the field right.
bool FieldInput::HandleRefusal(Verdict verdict) {
  // Without this, after F9 the refused field would hand back the same text unasked and be refused
  // again without end.
  StopSkipping();
  // A field that takes no input would be refused again at each try, unless the program has named
  // another field in startField.
  const bool stuck = !TakesInput(ActiveForm()[currentField_].fieldType) && startField == 0;
  if (verdict == Verdict::REFUSED || stuck) display_.Beep();
  if (!stuck) return true;
  display_.ClearAndShowMessage(
      "A field that cannot be changed is refused.  Press any key to leave.");
  display_.WaitAnyKey();
  return false;
}

void FieldInput::MoveToNextField(CursorMove cursorMove) {
  const int chosen = ChooseNextField(ActiveForm().Fields(), currentField_, cursorMove,
                                     frame_.Parameters().DayFirst());
  // The program sees the chosen field and may answer with another; the loop goes by the answer.
  currentField_ = hooks_.RaiseEvent({EVENT_NEXT_FIELD_CHOSEN, chosen}).currentField;
}

FieldEntry FieldInput::ReadYesNoAnswer(int row, int column, std::string_view answer) {
  const FieldDefinition field{
      .fieldWidth = 1, .fieldRow = row, .fieldColumn = column, .upperCase = true};
  const EditSettings settings{display_.GetPalette().editColours, help_.HotKeys(), true};
  for (;;) {
    FieldEntry entry = EditField(display_, field, answer, settings);
    if (entry.exitCode != EXIT_SPECIAL_KEY) return entry;
    // The question is then put again with the original answer, not with what was typed before the
    // key.
    help_.ShowGeneralWindow(entry.endKey);
  }
}

}  // namespace estimating
