/*
 * Types keys into the main menu and checks which program it hands over to and what it leaves in
 * the session. A report is started by way of TAVROPTS, with its own name in OPTIONS_FOR_ITEM;
 * other tasks are started directly.
 */
#include "suite/KRMENU/main_menu.h"

#include "support/station.h"

namespace estimating::krmenu {
namespace {

TEST(MainMenu, StartsEachTaskAfreshAndReportsByWayOfTheirOptions) {
  const struct {
    const char* keys;
    const char* started;
    const char* task;
  } cases[] = {
      {"<Enter>", "KRHEADER", "KRHEADER"},
      {"<Down><Down><Down><Enter>", "KRSETUP", "KRSETUP"},
      {"<Up><Enter>", "TAVROPTS", "KRSWEEP"},
      {"<Down><Right><Right><Enter>", "TAVROPTS", "KRVERRPT"},
      {"<End><Left><Enter>", "KRPAST", "KRPAST"},
      {"z<F1>u", "TAVROPTS", "KRCLOSE3"},
  };
  for (const auto& [keys, started, task] : cases) {
    Station station;
    station.session.callingProgram = "VXMENU";
    // Leftovers from an earlier program, which the menu must clear before it starts a task.
    station.session.handOverMessage = station.session.reportOptions = "YPOST";
    station.Run<MainMenu>(keys);
    EXPECT_EQ(station.HandedOverTo(), started) << keys;
    EXPECT_EQ(station.session.UnlistedItem(OPTIONS_FOR_ITEM), task) << keys;
    EXPECT_EQ(station.session.callingProgram, "KRMENU");
    EXPECT_EQ(station.session.handOverMessage + station.session.reportOptions, "");
  }
}

TEST(MainMenu, ComesBackWithTheBarOnTheLastTask) {
  Station station;
  station.Run<MainMenu>("w");
  // On a new station Enter alone starts KRHEADER, so KRMEANRP shows that the session remembered
  // the bar.
  station.Run<MainMenu>("<Enter>");
  EXPECT_EQ(station.session.UnlistedItem(OPTIONS_FOR_ITEM), "KRMEANRP");
}

TEST(MainMenu, OffersOnlyWhatIsInstalledAndOutlivesATaskThatWillNotStart) {
  Station station;
  station.machine.missingPrograms = {"KRHEADER", "KRCUSTM", "KRSUPPLY", "TAVROPTS"};
  station.Run<MainMenu>("o");
  EXPECT_THAT(station.Text(), Not(HasSubstr("Estimates")));
  EXPECT_THAT(station.TakeTones(), ElementsAre(BEEP));

  // This task is still offered, but its start fails. The menu has to carry on, so that i can start
  // KRSETUP after the Space.
  station.Type("d");
  EXPECT_THAT(station.Text(), HasSubstr("Error 211"));
  station.Type(" i");
  EXPECT_EQ(station.HandedOverTo(), "KRSETUP");
}

}  // namespace
}  // namespace estimating::krmenu
