// Takes the operator round the fields of an options form.
#pragma once

#include <string_view>

#include "frame/display.h"
#include "runtime/field_editor.h"
#include "runtime/help_file.h"
#include "suite/TAVROPTS/option_sheet.h"

namespace estimating::tavropts {

class OptionInput {
 public:
  OptionInput(Display& display, const OptionSheet& sheet, const HelpFile& help, bool dayFirst);

  // True when F9 was pressed and every field is valid, false after Esc. No other key ends the form,
  // so that no run starts unasked.
  bool Run();

  // Beeps. Input resumes on `field`, with `message` in place of its line of help.
  void Refuse(int field, std::string_view message);

 private:
  bool AwaitStart();
  FieldEntry ReadField();
  bool Accept(int field, std::string_view entryText);
  bool AcceptAll();
  void Move(CursorMove cursorMove);
  int FieldAfter(int field, CursorMove cursorMove = CURSOR_NEXT_FIELD) const;

  Display& display_;
  const OptionSheet& sheet_;
  const HelpFile& help_;
  bool dayFirst_;
  int firstField_;
  int currentField_;
  std::string_view refusal_;
};

}  // namespace estimating::tavropts
