// TAVROPTS: asks for the options of the program named in OPTIONS_FOR_ITEM, and starts it.
#pragma once

#include <string>
#include <string_view>

#include "frame/program.h"
#include "suite/TAVROPTS/option_forms.h"

namespace estimating::tavropts {

class OptionsProgram final : public Program {
 public:
  using Program::Program;

 private:
  void RunMainLine() override;
  void LeaveAfterError() override { ReturnToMenu(); }

  // True when the program is to start, with `reportOptions` as they now stand.
  bool AskForOptions(const OptionForm& form);
  bool ConfirmRemoval(std::string_view warning, int row);
  void ReturnToMenu();
  void GoOnTo(const std::string& program);
};

}  // namespace estimating::tavropts
