/*
 * Lays the module's menu out as data and passes it whole to MenuProgram; no behaviour is added
 * here. Each group of tasks comes from one function, as rows of a key letter, a label, a program's
 * name and a sentence of explanation. The constructor gives each group a heading, a side and a
 * route to its programs.
 */
#include "suite/KRMENU/main_menu.h"

namespace estimating::krmenu {
namespace {

// A new task needs a letter of its own: the letters are unique over all four groups, not just
// within one.
std::vector<Task> Estimates() {
  return {
      {'O', "Open estimates", "KRHEADER", "Open an estimate for a job, or change or delete one."},
      {'C', "Customize estimates", "KRCUSTM",
       "Change the hours and amounts of an estimate's lines."},
      {'V', "Vendor estimates", "KRSUPPLY", "Keep the vendors' quotes for a line of an estimate."},
  };
}

std::vector<Task> SetUp() {
  return {
      {'I', "Control information", "KRSETUP", "Set the rules by which estimates are worked out."},
      {'K', "Classification codes", "KRGROUPS",
       "Keep the kinds of job and their billing categories."},
      {'A', "Estimate averages", "KRMEANS", "Keep the averages that new estimates begin with."},
      {'H', "Estimate history", "KRPAST", "Keep the past jobs that the averages are taken from."},
  };
}

// These tasks, like those of Posting(), go by way of the options, so each program named needs a
// form in TAVROPTS/option_forms.cc.
std::vector<Task> Reports() {
  return {
      {'D', "Degree of completeness", "KRPROGRS", "Compare estimates with the costs to date."},
      {'E', "Estimate verification", "KRVERRPT", "List every line added, revised or deleted."},
      {'L', "Abbreviated estimate list", "KRBRIEF", "List the estimates with their totals."},
      {'W', "Weighted average billing", "KRMEANRP", "List the averages of each classification."},
      {'B', "Billing history", "KRBILLHX", "List the past jobs of each classification."},
      {'F', "Classification codes list", "KRGRPLST",
       "List the classifications and their categories."},
  };
}

std::vector<Task> Posting() {
  return {
      {'P', "Post closed jobs to history", "KRCLOSE",
       "Add closed jobs to the history and the averages, and remove their estimates."},
      {'U', "Update estimate averages", "KRCLOSE3", "Work the averages out anew from the history."},
      {'T', "Post to job trafficking", "KRTOTRAF",
       "Hand estimated work to job trafficking as tasks."},
      {'R', "Remove old records", "KRSWEEP", "Remove old estimates and surplus history."},
  };
}

}  // namespace

MainMenu::MainMenu(Frame& frame)
    : MenuProgram(frame, {"KRMENU",
                          "Estimating",
                          {{"Estimates", Side::LEFT, Route::DIRECT, Estimates()},
                           {"Set-up", Side::LEFT, Route::DIRECT, SetUp()},
                           {"Reports", Side::RIGHT, Route::BY_WAY_OF_OPTIONS, Reports()},
                           {"Posting", Side::RIGHT, Route::BY_WAY_OF_OPTIONS, Posting()}}}) {}

}  // namespace estimating::krmenu
