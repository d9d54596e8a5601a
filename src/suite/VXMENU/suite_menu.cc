/*
 * Describes the administration menu as a table and passes it to MenuProgram, which does the work.
 * Each task has its letter, its title, a program name and a line of explanation.
 */
#include "suite/VXMENU/suite_menu.h"

namespace estimating::vxmenu {
namespace {

std::vector<Task> Tasks() {
  return {
      {'I', "Control information", "KRSETUP", "Set the rules by which estimates are worked out."},
      {'E', "Estimating menu", "KRMENU", "Go back to estimates, reports and posting."},
      {'L', "Leave", "", "End the session."},
  };
}

}  // namespace

SuiteMenu::SuiteMenu(Frame& frame)
    : MenuProgram(
          frame, {"VXMENU", "Administration", {{"Tasks", Side::MIDDLE, Route::DIRECT, Tasks()}}}) {}

}  // namespace estimating::vxmenu
