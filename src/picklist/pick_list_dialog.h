// The detail records of one header record as a list, from which they are changed, deleted and added
// on the detail form until the operator leaves.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "entry/record_writer.h"
#include "picklist/pick_list.h"

namespace estimating {

inline constexpr size_t PICK_LIST_MAX_LINES = 80;

struct PickLine {
  std::string text;
  RecordPosition position;
};

// What a program says of its list. The texts are in code page 437.
struct PickListDescription {
  int boxLeft = 0;
  int boxWidth = 0;
  std::string listTitle;      // in the screen's frame
  std::string subject;        // above the list
  std::string columnHeading;  // on the list's frame
  std::string emptyMessage;
  std::string unreadableMessage;  // the chosen record is gone
  std::string commandBarText =
      "<F2>={Chg}    <F3>={Del}    <F1>={Add}    <Esc>={Exit}    <F9>={Completed}";
  bool endsIfEmpty = false;      // a list that is empty from the start offers no Add
  std::vector<Key> exitKeyList;  // these raise EVENT_PICK_LIST_EXIT_KEY
};

class PickListDialog {
 public:
  // Requires that the detail form is the active one.
  PickListDialog(Frame& frame, EntryHooks& hooks, FormView& view, ShownRecord& record,
                 RecordWriter& writer, PickListDescription description,
                 std::vector<PickLine> pickListLines);

  void RunPickListDialog();

  // Keep the list in step with the detail form. A line beyond the last that fits is not listed.
  void ReplacePickedLine(PickLine line);
  void AppendPickListLine(PickLine line);

 private:
  Key ChooseFromList();
  PickListLayout SetPickListLayout() const;
  void ShowPickListHeading(const Box& box);
  Key ChooseFromEmptyList(bool offerAdd);
  void AddFromPickList();
  void ChangeFromPickList();
  void DeleteFromPickList();
  bool ReadPickedRecord();

  Frame& frame_;
  Display& display_;
  EntryHooks& hooks_;
  FormView& view_;
  ShownRecord& record_;
  RecordWriter& writer_;
  PickListDescription description_;
  std::vector<PickLine> pickListLines_;
  // The list comes back on the line and the page where it was left.
  int pickedLine_ = 1;
  int pageTopMemory_ = 0;
};

}  // namespace estimating
