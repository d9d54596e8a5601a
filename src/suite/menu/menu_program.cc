/*
 * Draws a menu as framed boxes of tasks, lets the operator choose with a bar or a letter, and
 * hands control to the chosen program. The main line first drops what is not installed, then draws
 * the boxes while noting in entries_ where each task stands, sets bar_, and waits in Choose for a
 * decision. The entries point into the task vectors of menu_, so the groups must not change
 * between the drawing and the start. Start leaves the choice in the session, from which the next
 * showing of the menu finds its bar again.
 */
#include "suite/menu/menu_program.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace estimating {
namespace {

constexpr std::string_view OPTIONS_PROGRAM = "TAVROPTS";
constexpr const char* LAST_TASK_ITEM = "lastTask";

constexpr int COMPANY_ROW = 4;
constexpr int FIRST_BOX_ROW = 6;
constexpr int BOX_WIDTH = 36;
// An entry begins two columns inside the box and spends two on its letter and two on blanks: 36 -
// 8 = 28 leaves one blank column before the right frame.
constexpr int LABEL_WIDTH = BOX_WIDTH - 8;

int LeftEdgeOf(Side side) {
  if (side == Side::MIDDLE) return CenteredColumn(BOX_WIDTH) + 1;
  return side == Side::LEFT ? 4 : 42;
}

}  // namespace

void MenuProgram::RunMainLine() {
  session_.programTitle = menu_.title;
  DropMissingTasks();
  DrawGroups();
  // Tasks without a program are passed over, so that an empty remembered name cannot put the bar
  // on a task that leaves.
  const auto last = std::ranges::find_if(entries_, [&](const Entry& entry) {
    return !entry.task->program.empty() &&
           entry.task->program == session_.UnlistedItem(LAST_TASK_ITEM);
  });
  bar_ = last == entries_.end() ? 0 : static_cast<int>(last - entries_.begin());

  const Entry* chosen = Choose();
  // Esc, an empty menu and a task without a program all end here with no hand-over.
  if (chosen && !chosen->task->program.empty()) Start(*chosen);
}

void MenuProgram::DropMissingTasks() {
  Machine& machine = frame_.GetMachine();
  for (TaskGroup& group : menu_.groups) {
    std::erase_if(group.tasks, [&](const Task& task) {
      return !task.program.empty() && !machine.IsInstalled(task.program);
    });
  }
  // A group that lost its last task would otherwise still be drawn, as a frame with a heading and
  // nothing in it.
  std::erase_if(menu_.groups, [](const TaskGroup& group) { return group.tasks.empty(); });
}

void MenuProgram::DrawGroups() {
  display_.ShowScreenHeader();
  display_.SetStatusColours();
  display_.ShowMessage(COMPANY_ROW, Trim(frame_.Parameters().companyName));

  // The main line runs again after an error, so the entries of the earlier drawing have to go
  // first.
  entries_.clear();
  std::map<Side, int> rowsUsed;
  for (const TaskGroup& group : menu_.groups) {
    const Box box{FIRST_BOX_ROW + rowsUsed[group.side], LeftEdgeOf(group.side), BOX_WIDTH,
                  static_cast<int>(group.tasks.size()) + 2};
    // Three tasks make a box of height 5 on rows 6 to 10; the extra 1 leaves row 11 blank, and the
    // next box on that side starts on row 12.
    rowsUsed[group.side] += box.height + 1;
    DrawFramedBox(display_, display_.GetPalette().frameColours, box);
    display_.SetColours(display_.GetPalette().screenColours);
    display_.PrintAt(box.top, box.left + 2, Concat(" ", group.heading, " "));
    int row = box.top;
    for (const Task& task : group.tasks) {
      entries_.push_back({&task, group.route, {++row, box.left + 2}});
      DrawEntry(entries_.back(), false);
    }
  }
  display_.SetFrameColours();
  display_.ShowMessage(HINT_ROW, "<Arrows>=Move   <Enter> or letter=Start   <Esc>=Leave");
}

void MenuProgram::DrawEntry(const Entry& entry, bool underBar) {
  const Palette& palette = display_.GetPalette();
  display_.SetColours(underBar ? palette.highlightColours : palette.statusColours);
  // The braces make a text of two characters, a blank and the letter. Parentheses would repeat the
  // letter 32 times, the code of the blank.
  display_.PrintAt(entry.place.row, entry.place.column, std::string{' ', entry.task->letter});
  display_.SetColours(underBar ? palette.highlightColours : palette.normalColours);
  display_.Print("  " + LeftAligned(entry.task->label, LABEL_WIDTH));
}

// Past either end, the bar comes round to the other.
void MenuProgram::MoveBar(int index) {
  const int count = static_cast<int>(entries_.size());
  // The old entry is drawn plain before the new one is highlighted; the other way round, a bar
  // that stays where it is would lose its highlight.
  DrawEntry(entries_[bar_], false);
  // Adding count keeps the remainder from going negative: of 5 entries, -1 becomes 4 and 5 becomes
  // 0. The list must not be empty.
  bar_ = (index + count) % count;
  DrawEntry(entries_[bar_], true);
  display_.SetNormalColours();
  display_.ClearRow(MESSAGE_ROW);
  display_.ShowMessage(MESSAGE_ROW, entries_[bar_].task->description);
}

// The entry nearest to the bar's row that lies to its left (-1) or right (1), or else the bar's
// own.
int MenuProgram::EntryAcross(int direction) const {
  const Place from = entries_[bar_].place;
  int nearest = bar_;
  int leastDistance = SCREEN_ROWS;
  for (int index = 0; index < std::ssize(entries_); ++index) {
    const Place to = entries_[index].place;
    const int distance = std::abs(to.row - from.row);
    // Entries in the bar's own column give 0 and are passed over. At equal distance the earlier
    // entry stays.
    if ((to.column - from.column) * direction > 0 && distance < leastDistance) {
      nearest = index;
      leastDistance = distance;
    }
  }
  return nearest;
}

const MenuProgram::Entry* MenuProgram::Choose() {
  if (entries_.empty()) {
    display_.ShowMessageAndWait("No task is installed.  Press <Esc> to leave.");
    return nullptr;
  }
  MoveBar(bar_);
  for (;;) {
    switch (const Key key = display_.WaitAnyKey()) {
      case Key::ESC:
        return nullptr;
      case Key::ENTER:
        return &entries_[bar_];
      case Key::UP:
      case Key::SHIFT_TAB:
        MoveBar(bar_ - 1);
        break;
      case Key::DOWN:
      case Key::TAB:
        MoveBar(bar_ + 1);
        break;
      case Key::LEFT:
      case Key::RIGHT:
        MoveBar(EntryAcross(key == Key::LEFT ? -1 : 1));
        break;
      case Key::HOME:
      case Key::END:
        MoveBar(key == Key::HOME ? 0 : -1);
        break;
      default:
        for (const Entry& entry : entries_) {
          // The typed character is raised to upper case but the task's letter is not, so menus
          // must give their letters in capitals. The first match wins.
          if (entry.task->letter == ToUpper(CharacterOf(key))) return &entry;
        }
        display_.Beep();
    }
  }
}

void MenuProgram::Start(const Entry& entry) {
  const std::string program(entry.task->program);
  session_.callingProgram = menu_.name;
  session_.nextProgram.clear();
  session_.handOverMessage.clear();
  session_.reportOptions.clear();
  session_.secondOptions.clear();
  session_.unlistedItems[LAST_TASK_ITEM] = program;
  session_.unlistedItems[OPTIONS_FOR_ITEM] = program;
  // By way of the options, control goes to OPTIONS_PROGRAM, and the chosen program is named only
  // in the session items set above.
  frame_.HandOver(entry.route == Route::DIRECT ? program : std::string(OPTIONS_PROGRAM));
}

}  // namespace estimating
