// The top menu over the empty form, and the record menu over a record found.
#pragma once

#include "entry/command_menu.h"
#include "entry/record_search.h"
#include "entry/record_writer.h"

namespace estimating {

class EntryMenus {
 public:
  EntryMenus(Frame& frame, EntryHooks& hooks, FormView& view, FormHelp& help, RecordSearch& search,
             RecordWriter& writer);

  // Until the operator leaves the program.
  void RunTopMenu();

 private:
  void ActOnTopCommand(Key commandKey);
  void RunSearchMode();
  void ActOnRecordCommand(Key commandKey);
  void Browse(SearchDirection direction, bool ignoreCriteria);
  Key ReadCommandKey(std::string_view bar, std::span<const Command> commands,
                     std::string_view highlightLetters = "");
  Key AwaitKey(CommandMenu& menu);
  void ShowCommandHint();
  void ClearCommandLines();
  void HandleOtherKey(Key commandKey);

  Display& display_;
  EntryHooks& hooks_;
  FormView& view_;
  FormHelp& help_;
  RecordSearch& search_;
  RecordWriter& writer_;
  int commandItem_ = 1;
  bool hintAlternationActive_;
};

}  // namespace estimating
