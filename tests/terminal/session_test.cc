/*
 * Runs the real command and menu in a tmux terminal, where the key `o` in the menu starts the
 * probe. The probe prints the block it was handed and the code of each key, so the screen tells
 * what came through small windows, hand-overs and signals. Each test has a folder and a terminal
 * of its own, and waits for a text on the screen before it types keys that depend on it.
 */
#include <csignal>
#include <fstream>

#include "support/station.h"
#include "support/tmux_terminal.h"

namespace estimating {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view MENU = "<Esc>=Leave";

// An installation of the command and the menus, with the probe as the only task.
class RealTerminal : public testing::Test {
 protected:
  RealTerminal() {
    fs::create_directories(programs);
    fs::create_directories(root.Path() / "bin");
    fs::copy(BUILD_FOLDER "/bin/estimating", root.Path() / "bin");
    fs::copy(BUILD_FOLDER "/libexec/estimating/KRMENU", programs);
    fs::copy(BUILD_FOLDER "/tests/probe", programs / "KRHEADER");
    // The file may be executed but holds no program, so it is the start itself that fails.
    std::ofstream(programs / "BROKEN") << "no program";
    fs::permissions(programs / "BROKEN", fs::perms::owner_all);
    // The probe and the menu never open the store; the command only asks that there is one.
    std::ofstream(root.Path() / "estimating.db").close();
  }

  std::string Command(const std::string& arguments = "") const {
    return Concat(ShellWord((root.Path() / "bin/estimating").native()), " --data ",
                  ShellWord(root.Path().native()), " ", arguments);
  }

  TemporaryFolder root;
  // Declared after `root`, whose path it needs when the members are initialized in order.
  fs::path programs = root.Path() / "libexec/estimating";
  TmuxTerminal terminal;
};

TEST_F(RealTerminal, FitsTheWindowOrAsksForALargerOne) {
  terminal.Start(Command("run KRHEADER"));
  ASSERT_TRUE(terminal.Shows("last"));
  EXPECT_THAT(terminal.Row(2), StartsWith("═══"));
  // The probe prints from column 69, hence the 68 blanks. Control bytes appear as the PC's
  // characters, 1B as ← and 01 as ☺, so the sequence that would clear the screen is only shown.
  EXPECT_EQ(terminal.Row(25), Blanks(68) + "←[2J☺é─ last");

  terminal.Resize(20, 70);
  ASSERT_TRUE(terminal.Shows("make this window larger"));
  // The request has 63 characters: a row of 70 holds it, but one of 60 ends after "24" and the
  // last word wraps.
  terminal.Resize(20, 60);
  ASSERT_TRUE(terminal.Shows("rows."));
  EXPECT_EQ(terminal.Row(1), "Please make this window larger: at least 80 columns by 24");
  EXPECT_EQ(terminal.Row(2), "rows.");

  // What cannot be seen cannot be acted on: the key is dropped with a beep.
  const int bells = terminal.Bells();
  terminal.Type("a");
  ASSERT_TRUE(terminal.Eventually([&] { return terminal.Bells() > bells; }));
  // The screen has 25 rows, so at 24 the rule in row 2 is left out and what follows moves up: the
  // text printed at row 3 stands in row 2, and that of row 5 in row 4.
  terminal.Resize(24, 80);
  ASSERT_TRUE(terminal.StopsShowing("make this window larger"));
  ASSERT_TRUE(terminal.Shows("last"));
  EXPECT_THAT(terminal.Row(1), HasSubstr("Probe"));
  EXPECT_EQ(terminal.Row(2), "[][]");
  EXPECT_EQ(terminal.Row(4), "Keys:");
  // Had the `a` been kept, its code 97 would stand before the 98.
  terminal.Type("b");
  ASSERT_TRUE(terminal.Shows("Keys: 98"));

  terminal.Type("<Esc>");
  ASSERT_TRUE(terminal.Shows("Open an estimate for a job"));
  EXPECT_THAT(terminal.Row(23), HasSubstr(MENU));
  EXPECT_THAT(terminal.Text(), Not(HasSubstr("last")));

  // Ctrl-C is no key: it ends the program behind the request too.
  terminal.Resize(20, 60);
  ASSERT_TRUE(terminal.Shows("make this window larger"));
  terminal.Type("<Ctrl-C>");
  // By the shells' custom, a command that a signal ended has the status 128 plus the signal's
  // number: 130 for SIGINT, which is 2.
  EXPECT_TRUE(terminal.EndsWith(128 + SIGINT));
}

TEST_F(RealTerminal, IsLegibleWithoutColourOrUtf8) {
  terminal.Start("env TERM=vt100 LC_ALL=C " + Command("run KRHEADER"));
  // Each special character has a plain one in its place: < for ←, * for ☺, e for é, - for ─. The
  // text waited for leaves out the final t, which belongs in the last column of the last row.
  ASSERT_TRUE(terminal.Shows("<[2J*e- las"));
  EXPECT_EQ(terminal.Row(2), std::string(80, '='));
  terminal.Type("<Ctrl-C>");
  EXPECT_TRUE(terminal.EndsWith(128 + SIGINT));
}

TEST_F(RealTerminal, KeysArriveAsPcCodesAlsoDuringARun) {
  terminal.Start(Command("run KRHEADER"));
  ASSERT_TRUE(terminal.Shows("Keys:"));
  terminal.Type("é<Enter><Backspace><F1><F10><Shift-F2><Ctrl-F10><Alt-F3><Shift-Tab><PgDn>*");
  // A key with a character shows its code, such as 130 for é in the PC's character set; others
  // show 0+ and a scan code, such as 59 for F1. The `*` puts the probe in its polling loop, so the
  // Esc below is read during a run.
  ASSERT_TRUE(terminal.Shows("Keys: 130 13 8 0+59 0+68 0+85 0+103 0+106 0+15 0+81 busy"));
  terminal.Type("<Esc>");
  EXPECT_TRUE(terminal.Shows("busy done"));
}

TEST_F(RealTerminal, TheBlockAndTheKeysTypedAheadSurviveHandOvers) {
  terminal.Start(Command("--station A7x run KRHEADER --options '  é 1 ' --message -POST"));
  ASSERT_TRUE(terminal.Shows("[  é 1 ][-POST]"));

  // All four keys are sent at once: Esc leaves for the menu, `o` starts a second probe, and 1 and
  // 2 must wait until that one reads them as 49 and 50. Its empty brackets show that the first
  // probe's options and message were not handed on, while the ballast was.
  terminal.Type("<Esc>o12");
  ASSERT_TRUE(terminal.Shows("[][]\nBallast intact\nKeys: 49 50"));
  EXPECT_THAT(terminal.Row(1), HasSubstr("Station A7x"));

  // The first Esc leaves the probe for the menu, the second leaves the menu.
  terminal.Type("<Esc><Esc>");
  EXPECT_TRUE(terminal.EndsWith(0));
}

TEST_F(RealTerminal, AProgramGoesOnAfterAFailedHandOver) {
  terminal.Start(Command());
  ASSERT_TRUE(terminal.Shows(MENU));
  // The menu starts the probe, and `!` has the probe hand over to BROKEN.
  terminal.Type("o!");
  ASSERT_TRUE(terminal.Shows("Error 211: The program BROKEN cannot be started"));
  terminal.Type(" ");
  EXPECT_TRUE(terminal.Shows(MENU));
}

TEST_F(RealTerminal, AProgramStartedBareGivesError245) {
  terminal.Start(ShellWord((programs / "KRMENU").native()));
  ASSERT_TRUE(terminal.Shows("Press any key"));
  terminal.Type(" ");
  EXPECT_TRUE(terminal.EndsWith(1));
  // EndsWith has made sure that the shell's own screen is back, so the message is read from there.
  EXPECT_THAT(terminal.Row(1), StartsWith("estimating: Error 245"));
}

TEST_F(RealTerminal, ASignalEndsTheProgramWithTheShellsModesBack) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    terminal.Start(Command());
    ASSERT_TRUE(terminal.Shows(MENU));
    // The signal has to find the probe polling in its busy loop, not waiting for a key.
    terminal.Type("o*");
    ASSERT_TRUE(terminal.Shows("busy"));
    kill(terminal.ProcessId(), signal);
    ASSERT_TRUE(terminal.EndsWith(128 + signal));
  }
}

TEST_F(RealTerminal, AStationIsHeldThroughHandOversUntilItsTerminalHangsUp) {
  terminal.Start(Command());
  ASSERT_TRUE(terminal.Shows("Station 001"));
  terminal.Type("o");
  ASSERT_TRUE(terminal.Shows("Probe"));

  TmuxTerminal second;
  second.Start(Command("--station 001"));
  ASSERT_TRUE(second.EndsWith(1));
  EXPECT_TRUE(second.Shows("Station 001 is already in use."));
  // With 001 held, a command that names no station gets the next one.
  second.Start(Command());
  ASSERT_TRUE(second.Shows("Station 002"));
  second.Type("<Ctrl-C>");
  ASSERT_TRUE(second.EndsWith(128 + SIGINT));

  // This link can no longer be followed once the process has ended, which tells when the station's
  // holder is gone.
  const fs::path executable = Concat("/proc/", std::to_string(terminal.ProcessId()), "/exe");
  terminal.HangUp();
  std::error_code gone;
  // The wait runs on the second terminal because the first has no screen left to show if it fails.
  ASSERT_TRUE(second.Eventually([&] { return !fs::exists(executable, gone); }));
  second.Start(Command());
  EXPECT_TRUE(second.Shows("Station 001"));
}

TEST_F(RealTerminal, WhatCannotStartSaysWhyInOneLine) {
  // Arguments reach the shell as they are written, so `< /dev/null` is a redirection and takes the
  // terminal away from the command's input.
  const std::pair<std::string, std::string> cases[] = {
      {Command("run KRNONE"), "There is no program KRNONE."},
      {Command("run ../../bin/estimating"), "There is no program ../../bin/estimating."},
      {Command("--media maybe"), "--media must be yes or no."},
      {Command("--colour red"), "not expected"},
      {Command("< /dev/null"), "must be a terminal."},
      {ShellWord((root.Path() / "bin/estimating").native()), "There is no data folder"},
      {"env TERM=dumb " + Command(), "cannot be drawn on"},
      {Concat(ShellWord((root.Path() / "bin/estimating").native()), " --data ",
              ShellWord((root.Path() / "empty").native())),
       "empty holds no data yet; \"estimating init\" makes it."},
  };
  fs::create_directory(root.Path() / "empty");
  // A reason may hold a folder's long path; 200 columns keep it in one row, or the check that row
  // 2 is empty would fail.
  terminal.Resize(25, 200);
  for (const auto& [command, reason] : cases) {
    terminal.Start(command);
    ASSERT_TRUE(terminal.EndsWith(1)) << command;
    ASSERT_TRUE(terminal.Shows(reason));
    EXPECT_THAT(terminal.Row(1), StartsWith("estimating: "));
    EXPECT_EQ(terminal.Row(2), "");
  }
}

}  // namespace
}  // namespace estimating
