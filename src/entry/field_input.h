// Takes the operator through the fields of the active form: each entry is got, checked, stored in
// the record and put to the program.
#pragma once

#include <string_view>
#include <vector>

#include "entry/form_help.h"
#include "entry/form_view.h"

namespace estimating {

inline constexpr std::string_view FIELD_INPUT_HINT =
    "<F9>=Completed   <F10>=Duplicate   <Esc>=Exit   <?>=Help   <PgUp>/<PgDn>";

class FieldInput {
 public:
  FieldInput(Frame& frame, EntryHooks& hooks, FormView& view, FormHelp& help)
      : frame_(frame), display_(frame.GetDisplay()), hooks_(hooks), view_(view), help_(help) {}

  // One pass over the form, or over its first `fieldCount` fields. False when it was abandoned. In
  // MODE_BROWSE the entries are search criteria: nothing is required, and F9 ends at once.
  bool RunFieldInputLoop(std::string_view inputHint = FIELD_INPUT_HINT, int fieldCount = 0);

  // Puts the hint of the running pass on row 24 again, after a message stood there.
  void ShowInputHint();

  // A one-character answer that belongs to no field, and so changes nothing in the record.
  FieldEntry ReadYesNoAnswer(int row, int column, std::string_view answer);

  // True once F9 is taking the rest of the form unchanged, and after a pass that ended so.
  bool CompletedPressed() const { return completedPressed_; }

  // The session's hot keys and the program's own keys.
  std::vector<Key> EndKeys() const;

  // Above 0: the field that takes input next, in this pass or at the start of the next. Used once.
  int startField = 0;
  // Keys that raise EVENT_PROGRAM_KEY in a field.
  std::vector<Key> programKeys;

 private:
  enum class Verdict { ACCEPTED, REFUSED, REFUSED_SILENTLY, ABANDONED };
  struct Outcome {
    Verdict verdict;
    CursorMove cursorMove;
  };

  Form& ActiveForm() const { return view_.ActiveForm(); }
  bool EnteringCriteria() const { return view_.entryMode == MODE_BROWSE; }

  void ReachField();
  Outcome InputField();
  FieldEntry GetFieldEntry(const FieldDefinition& field, std::string entryText);
  std::string_view StampFor(FieldType type);
  FieldEntry ReadFieldInput(const FieldDefinition& field, std::string entryText);
  void HandleFieldSpecialKey(const FieldDefinition& field, FieldEntry& entry);
  Verdict ValidateField(const FieldDefinition& field, std::string& entryText) const;
  Verdict AskProgram(const AcceptedField& accepted);
  bool HandleRefusal(Verdict verdict);
  void MoveToNextField(CursorMove cursorMove);
  void StopSkipping();

  Frame& frame_;
  Display& display_;
  EntryHooks& hooks_;
  FormView& view_;
  FormHelp& help_;

  // The running pass.
  std::string_view inputHint_;
  int fieldCount_ = 0;
  int currentField_ = 1;
  bool completedPressed_ = false;
  bool pageDownPressed_ = false;
  int skipRow_ = 0;
  DateTime dateNow_;
  DateTime timeNow_;
};

}  // namespace estimating
