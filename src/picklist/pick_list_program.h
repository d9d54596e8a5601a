// A data-entry program with two forms. Saving a record on the first, the header form, opens the
// list of its detail records, which are kept on the second.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "entry/entry_program.h"
#include "picklist/pick_list_dialog.h"

namespace estimating {

class PickListProgram : public EntryProgram {
 protected:
  PickListProgram(Frame& frame, std::string_view programName)
      : EntryProgram(frame, {.programName = programName, .receivesEvents = true}) {}

  // Its `helpName` names the program's second help file.
  virtual Form& DetailForm() = 0;

  // The lines for the header record just saved, at most PICK_LIST_MAX_LINES.
  virtual std::vector<PickLine> BuildPickList() = 0;
  virtual PickListDescription DescribePickList() = 0;

  // The list's line for the record that the detail form has just saved, or has read again as
  // another station may have left it.
  virtual std::string FormatSavedLine() = 0;

  // When the operator has left the list, before the header form comes back.
  virtual void AfterPickList() {}

  // Opens the list, keeps it in step with its records as they are saved and read, and lets pages
  // turn. A program that overrides this calls it.
  void HandleShellEvent(ShellEvent& event) override;

 private:
  void RunDetailPickList();
  PickLine SavedLine() { return {FormatSavedLine(), DetailForm().File().Position()}; }

  std::optional<PickListDialog> dialog_;
};

}  // namespace estimating
