/*
 * Runs the keyboard loop for one field on the screen and returns its text with the way the editing
 * ended. EditField sets the colours and the cursor and hands over to a FieldEditor, which draws
 * the text, takes a key and first asks whether that key ends the input. If not, a printable key is
 * typed and another one edits; a key that is refused beeps. Limits and allowed values are not
 * looked at here, and the text goes back to the caller rather than into the field's record bytes.
 */
#include "runtime/field_editor.h"

#include <algorithm>
#include <utility>

namespace estimating {
namespace {

// `text_` keeps the width of the field throughout: an edit that puts a character in takes one out,
// and the other way round.
class FieldEditor {
 public:
  FieldEditor(Console& console, const FieldDefinition& field, std::string_view entryText,
              const EditSettings& settings)
      : console_(console),
        field_(field),
        settings_(settings),
        text_(LeftAligned(entryText, field.fieldWidth)) {}

  FieldEntry Run() {
    for (;;) {
      Show();
      const Key key = console_.WaitAnyKey();
      if (std::optional<FieldEntry> entry = EndWith(key)) return *std::move(entry);
      if (!(IsPrintable(key) ? Type(CharacterOf(key)) : Edit(key))) console_.Beep();
      if (IsYesNoAnswer(key)) return {text_};
    }
  }

 private:
  int Width() const { return field_.fieldWidth; }
  // Behind a full field the cursor rests on its last character.
  int CursorPlace() const { return std::min(position_, Width() - 1); }

  void Show() {
    console_.PrintAt(field_.fieldRow, field_.fieldColumn,
                     field_.IsHidden() ? Blanks(Width()) : text_);
    console_.Locate(field_.fieldRow, field_.fieldColumn + CursorPlace());
  }

  bool IsYesNoAnswer(Key key) const {
    const char answer = ToUpper(CharacterOf(key));
    return settings_.yesNoPrompt && (answer == 'Y' || answer == 'N');
  }

  std::optional<FieldEntry> EndWith(Key key) const {
    // The caller's end keys come before the fixed ones, so a caller can claim even Esc or Enter. A
    // "?" that comes later is left to Type.
    if (key == Key::END || (key == CharacterKey('?') && untouched_) ||
        std::ranges::count(settings_.endKeys, key) > 0) {
      return FieldEntry{text_, EXIT_SPECIAL_KEY, CURSOR_NEXT_FIELD, key};
    }
    if (key == Key::ESC) return FieldEntry{text_, EXIT_ABANDON};
    if (key == Key::F10) return FieldEntry{text_, EXIT_DUPLICATE};
    if (key == Key::TAB) return FieldEntry{text_};
    if (key == Key::LEFT && position_ == 0) {
      return FieldEntry{text_, EXIT_NORMAL, CURSOR_PREVIOUS_FIELD};
    }
    if (const auto move = CursorMoveOf(key)) return FieldEntry{text_, EXIT_NORMAL, *move};
    return std::nullopt;
  }

  bool Takes(char character) const {
    if (field_.fieldType == FIELD_TEXT || IsDigit(character)) return true;
    if (character == ' ') return untouched_;  // the way to empty the field
    return field_.fieldType == FIELD_NUMBER && (character == '.' || character == '-');
  }

  bool Type(char character) {
    if (!Takes(character)) return false;
    // A refused key has not come this far, so the old entry can still be replaced. With "100" in
    // the field, a first 7 leaves "7"; in a yes/no prompt each accepted key starts afresh.
    const bool first = std::exchange(untouched_, false);
    if (first || settings_.yesNoPrompt) {
      text_ = Blanks(Width());
      position_ = 0;
    }
    if (OnlyEmpties(character, first)) return true;
    if (position_ == Width()) return false;
    text_[position_++] = field_.upperCase ? ToUpper(character) : character;
    return true;
  }

  bool Edit(Key key) {
    switch (key) {
      case Key::LEFT:
        // Counts from where the cursor is seen. In a full field of 5 that is place 4, so Left goes
        // to 3; from `position_` it would seem to stand still.
        position_ = std::max(CursorPlace() - 1, 0);
        break;
      case Key::RIGHT:
        position_ = std::min(position_ + 1, Width());
        break;
      case Key::BACKSPACE:
        if (position_ > 0) CloseUp(--position_);
        break;
      case Key::DELETE:
        position_ = CursorPlace();
        CloseUp(position_);
        break;
      case Key::INSERT:
        if (!OpenBlank()) return false;
        break;
      default:
        return false;
    }
    // From now on typing overwrites single places: "12", Right and 5 give "15".
    untouched_ = false;
    return true;
  }

  void CloseUp(int place) { text_.erase(place, 1).push_back(' '); }

  // A text loses its last character. A number never loses a digit: it makes room on its left.
  bool OpenBlank() {
    position_ = CursorPlace();
    if (field_.fieldType == FIELD_TEXT || text_.back() == ' ') {
      text_.insert(position_, 1, ' ').pop_back();
      return true;
    }
    // With "12" right-aligned in 3 places and the cursor on the 2, a blank goes in before the 2
    // and the front one goes out: "1 2", cursor on the new blank. A number that fills the field is
    // refused.
    if (text_.front() != ' ') return false;
    text_.insert(position_, 1, ' ').erase(0, 1);
    position_ = std::max(position_ - 1, 0);
    return true;
  }

  Console& console_;
  const FieldDefinition& field_;
  const EditSettings& settings_;
  std::string text_;
  int position_ = 0;  // from 0; the width when the field is full
  bool untouched_ = true;
};

}  // namespace

std::optional<CursorMove> CursorMoveOf(Key key) {
  switch (key) {
    case Key::ENTER:
      return CURSOR_NEXT_FIELD;
    case Key::HOME:
      return CURSOR_HOME;
    case Key::UP:
    case Key::SHIFT_TAB:
      return CURSOR_PREVIOUS_FIELD;
    case Key::F9:
      return CURSOR_COMPLETED;
    case Key::PAGE_DOWN:
      return CURSOR_NEXT_PAGE;
    case Key::PAGE_UP:
      return CURSOR_PREVIOUS_PAGE;
    case Key::DOWN:
      return CURSOR_NEXT_ROW;
    default:
      return std::nullopt;
  }
}

FieldEntry EditField(Console& console, const FieldDefinition& field, std::string_view entryText,
                     const EditSettings& settings) {
  const Colours before = console.CurrentColours();
  console.SetColours(settings.editColours);
  console.ShowCursor(true);
  FieldEntry entry = FieldEditor(console, field, entryText, settings).Run();
  console.ShowCursor(false);
  // This sets the colours for what is printed next; the field itself stays as last drawn.
  console.SetColours(before);
  return entry;
}

}  // namespace estimating
