/*
 * Runs the keyboard loop for one description line until a key ends it, then answers with the text,
 * the kind of exit, the cursor move and the key. Typed characters go straight to line_ and the
 * screen. Insert and Delete instead join this line with those below it and deal the text out
 * again, writing the lower lines to the form. The line being edited reaches the caller only in the
 * answer.
 */
#include "programs/KRHEADER/description_editor.h"

#include <algorithm>
#include <optional>

#include "programs/KRHEADER/form.h"

namespace estimating::krheader {
namespace {

constexpr Key LAST_TYPED_CHARACTER{127};

class DescriptionEditor {
 public:
  DescriptionEditor(Display& display, FormView& view, int field, std::string_view entryText)
      : display_(display), view_(view), field_(field), line_(LeftAligned(entryText, Width())) {}

  FieldEntry Run(const std::vector<Key>& endKeys) {
    for (;;) {
      display_.SetColours(display_.GetPalette().editColours);
      display_.Locate(Definition().fieldRow, Definition().fieldColumn + position_);
      const Key key = display_.WaitAnyKey();
      if (key == Key::ESC) return {line_, EXIT_ABANDON};
      // A question mark does what End does only in the first column; further along it is ordinary
      // text.
      if (key == Key::END || (key == CharacterKey('?') && position_ == 0)) {
        return {line_, EXIT_SPECIAL_KEY, CURSOR_NEXT_FIELD, Key::END};
      }
      if (const std::optional<CursorMove> move = IsPrintable(key) ? Type(key) : Edit(key)) {
        // endKeys decides only the kind of exit, not whether the input ends: that is up to Type
        // and Edit.
        const bool special = std::ranges::count(endKeys, key) > 0;
        return {line_, special ? EXIT_SPECIAL_KEY : EXIT_NORMAL, *move, key};
      }
    }
  }

 private:
  const FieldDefinition& Definition() const { return view_.ActiveForm()[field_]; }
  int Width() const { return Definition().fieldWidth; }

  // Type, Edit and StepRight answer with the move that leaves the line, if the key does.

  std::optional<CursorMove> Type(Key key) {
    if (key > LAST_TYPED_CHARACTER) {
      display_.Beep();
      return std::nullopt;
    }
    Put(CharacterOf(key));
    return StepRight();
  }

  std::optional<CursorMove> Edit(Key key) {
    switch (key) {
      case Key::INSERT:
        Spread(Stream().insert(position_, 1, ' '));
        return std::nullopt;
      case Key::DELETE:
        Spread(Stream().erase(position_, 1));
        return std::nullopt;
      case Key::RIGHT:
        return StepRight();
      case Key::LEFT:
        if (position_ == 0) return CURSOR_PREVIOUS_FIELD;
        --position_;
        return std::nullopt;
      case Key::BACKSPACE:
        if (position_ == 0) return std::nullopt;
        // Blanks the character to the left and pulls nothing after it along, unlike Delete.
        --position_;
        Put(' ');
        return std::nullopt;
      default:
        if (key >= Key::SHIFT_F1 && key <= Key::CTRL_F10) return CURSOR_NEXT_FIELD;
        return CursorMoveOf(key);
    }
  }

  std::optional<CursorMove> StepRight() {
    // Keeps position_ within 0 to Width() - 1; a character typed in the last column is stored
    // before the line is left.
    if (position_ + 1 == Width()) return CURSOR_NEXT_FIELD;
    ++position_;
    return std::nullopt;
  }

  void Put(char character) {
    line_[position_] = character;
    display_.PrintAt(Definition().fieldRow, Definition().fieldColumn + position_, {&character, 1});
  }

  // This line and those after it, as one text.
  std::string Stream() const {
    std::string stream = line_;
    for (int field = field_ + 1; field <= DESCRIPTION_3; ++field) {
      stream += view_.ActiveForm().Value(field);
    }
    return stream;
  }

  // Deals the text out to the lines again. What the last one cannot hold is lost.
  void Spread(std::string_view stream) {
    // With three lines ten wide and the cursor in the first, Insert makes a text of 31 and its
    // last character drops off, while Delete leaves 29 and the last line ends one short.
    line_ = LeftAligned(stream, Width());
    display_.PrintAt(Definition().fieldRow, Definition().fieldColumn, line_);
    for (int field = field_ + 1; field <= DESCRIPTION_3; ++field) {
      // The lines must be equally wide and the text long enough to cut off a width for each, as
      // remove_prefix past the end is undefined.
      stream.remove_prefix(Width());
      view_.ActiveForm().SetValue(field, stream);
      view_.ShowField(field);
    }
  }

  Display& display_;
  FormView& view_;
  int field_;
  // Initialised through Width(), which reads view_ and field_, so it must stay declared after
  // them.
  std::string line_;
  int position_ = 0;
};

}  // namespace

FieldEntry EditDescriptionLines(Display& display, FormView& view, int field,
                                std::string_view entryText, const std::vector<Key>& endKeys) {
  display.ShowCursor(true);
  FieldEntry entry = DescriptionEditor(display, view, field, entryText).Run(endKeys);
  display.ShowCursor(false);
  display.SetNormalColours();
  return entry;
}

}  // namespace estimating::krheader
