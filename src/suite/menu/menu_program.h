// A menu: groups of tasks in boxes, chosen with the bar or by a letter.
#pragma once

#include <string_view>
#include <vector>

#include "frame/program.h"

namespace estimating {

enum class Route { DIRECT, BY_WAY_OF_OPTIONS };

struct Task {
  char letter;
  std::string_view label;
  std::string_view program;  // empty: the task is to leave
  std::string_view description;
};

enum class Side { LEFT, RIGHT, MIDDLE };

struct TaskGroup {
  std::string_view heading;
  Side side;
  Route route;
  std::vector<Task> tasks;
};

struct Menu {
  std::string_view name;  // of the menu's own program
  std::string_view title;
  std::vector<TaskGroup> groups;  // side by side, each side from the top down
};

// Shows the tasks whose programs are installed, and starts the one that is chosen.
class MenuProgram : public Program {
 public:
  MenuProgram(Frame& frame, Menu menu) : Program(frame), menu_(std::move(menu)) {}

 private:
  struct Entry {
    const Task* task;
    Route route;
    Place place;
  };

  void RunMainLine() override;
  // A task that cannot be started leaves the operator at the menu.
  void LeaveAfterError() override { RunMainLine(); }

  void DropMissingTasks();
  void DrawGroups();
  void DrawEntry(const Entry& entry, bool underBar);
  void MoveBar(int index);
  int EntryAcross(int direction) const;
  // Nothing after Esc.
  const Entry* Choose();
  void Start(const Entry& entry);

  Menu menu_;
  std::vector<Entry> entries_;
  int bar_ = 0;
};

}  // namespace estimating
