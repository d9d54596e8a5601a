/*
 * Takes input as a loop: edit a field, check and store the entry, then go where the operator's key
 * leads. Entries are written straight into the options string through the sheet's fields. A
 * refusal sets the current field and a message, which the next ReadField shows once. When the
 * operator completes the form, the fields are checked again from the first before Run returns
 * true.
 */
#include "suite/TAVROPTS/option_input.h"

#include <utility>

#include "runtime/field_order.h"
#include "runtime/help_window.h"
#include "runtime/value_checks.h"

namespace estimating::tavropts {

OptionInput::OptionInput(Display& display, const OptionSheet& sheet, const HelpFile& help,
                         bool dayFirst)
    : display_(display),
      sheet_(sheet),
      help_(help),
      dayFirst_(dayFirst),
      firstField_(ChooseFirstField(sheet.Fields(), dayFirst)),
      currentField_(firstField_) {}

bool OptionInput::Run() {
  display_.ClearMessageLines();
  display_.ShowHint("<F9>=Start   <Esc>=Menu   <?>=Help");
  if (sheet_.FieldCount() == 0) return AwaitStart();

  for (;;) {
    const FieldEntry entry = ReadField();
    if (entry.exitCode == EXIT_ABANDON) return false;
    // The way back is always open: the fault may lie in an earlier part of a date.
    if (!Accept(currentField_, entry.entryText) && !IsBackward(entry.cursorMove)) continue;
    if (entry.cursorMove != CURSOR_COMPLETED) {
      Move(entry.cursorMove);
    } else if (AcceptAll()) {
      sheet_.Show(display_);
      return true;
    }
  }
}

// With no fields there is no editor to take the keys, so they are read here.
bool OptionInput::AwaitStart() {
  sheet_.Show(display_);
  for (;;) {
    const Key key = display_.WaitAnyKey();
    if (key == Key::F9 || key == Key::ESC) return key == Key::F9;
    if (key == CharacterKey('?') || key == Key::END) {
      ShowHelpWindow(display_, display_.GetPalette(), help_);
    } else {
      display_.Beep();
    }
  }
}

FieldEntry OptionInput::ReadField() {
  const Palette& palette = display_.GetPalette();
  const FieldDefinition& field = sheet_.Fields()[currentField_];
  const int topic = sheet_.HelpTopicOf(currentField_);
  sheet_.Show(display_);
  ShowFieldHelpLine(display_, palette, help_, topic);
  if (!refusal_.empty()) {
    display_.ClearRow(MESSAGE_ROW);
    display_.SetMessageColours();
    display_.ShowMessage(MESSAGE_ROW, std::exchange(refusal_, {}));
  }

  // After help or a beep, editing goes on with the text typed so far, not with the stored value.
  for (FieldEntry entry{std::string(field.Value())};;) {
    entry = EditField(display_, field, entry.entryText, {palette.editColours});
    if (entry.exitCode == EXIT_SPECIAL_KEY) {
      ShowHelpWindow(display_, palette, help_, topic, &field);
    } else if (entry.exitCode == EXIT_DUPLICATE) {
      display_.Beep();
    } else {
      return entry;
    }
  }
}

// A refused entry is stored too, so that it can be corrected.
bool OptionInput::Accept(int field, std::string_view entryText) {
  const FieldDefinition& definition = sheet_.Fields()[field];
  const bool datePart = IsDatePart(definition.fieldType);
  const std::optional<std::string> value =
      datePart ? ValidateDateField(sheet_.Fields(), field, dayFirst_, entryText)
               : ValidateEntry(definition, definition.fieldType, entryText);
  StoreText(definition.boundTo.bytes, value.value_or(std::string(entryText)));
  // A required field left blank is refused even if the check itself passes it.
  if (value && !(definition.required && IsBlank(*value))) return true;
  Refuse(field, datePart ? "Enter a date that exists, or leave all of it blank."
                         : "That is not a valid entry.  Press <?> for help.");
  return false;
}

// A field left backwards may still hold a refused entry, and another part of a date may have
// changed since its check. The first fault stops the round, and Accept makes that field the
// current one.
bool OptionInput::AcceptAll() {
  for (int field = firstField_; field <= sheet_.FieldCount(); field = FieldAfter(field)) {
    if (!Accept(field, sheet_.Fields()[field].Value())) return false;
  }
  return true;
}

// `refusal_` is only a view, so the text of `message` must last until the next ReadField has shown
// it.
void OptionInput::Refuse(int field, std::string_view message) {
  display_.Beep();
  currentField_ = field;
  refusal_ = message;
}

void OptionInput::Move(CursorMove cursorMove) {
  const FieldTable fields = sheet_.Fields();
  const int row = fields[currentField_].fieldRow;
  // Leaving a refused field drops its message, which would otherwise show on the next one.
  refusal_ = {};
  // A move to the next row passes over fields until the row changes. Past the last field, input
  // begins again at the first.
  do {
    currentField_ = FieldAfter(currentField_, cursorMove);
  } while (cursorMove == CURSOR_NEXT_ROW && currentField_ <= sheet_.FieldCount() &&
           fields[currentField_].fieldRow == row);
  if (currentField_ > sheet_.FieldCount()) currentField_ = firstField_;
}

int OptionInput::FieldAfter(int field, CursorMove cursorMove) const {
  return ChooseNextField(sheet_.Fields(), field, cursorMove, dayFirst_);
}

}  // namespace estimating::tavropts
