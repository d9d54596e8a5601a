// An agency with the real executables: a station for the operator, and a second terminal for the
// commands that the office runs meanwhile.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "support/temporary_folder.h"
#include "support/tmux_terminal.h"

namespace estimating {

// Texts by which the operator knows a screen.
inline constexpr std::string_view MAIN_MENU = "Open estimates";
inline constexpr std::string_view ADMINISTRATION_MENU = "Estimating menu";
inline constexpr std::string_view TOP_MENU = "<F4>=Search";
inline constexpr std::string_view RECORD_MENU = "<F5>/<F6>=Srch";
inline constexpr std::string_view PICK_LIST = "to choose...press <Enter>";
inline constexpr std::string_view OPTIONS = "<F9>=Start";
inline constexpr std::string_view VIEWER = "<Esc>=done";
inline constexpr std::string_view LAST_QUESTION = "Go on? (Y/N)";

// Keys to type, perhaps none, and a text to wait for. Where later keys depend on it, the text must
// be one that the screen does not show before.
struct Step {
  std::string_view keys;
  std::string_view answer;
};

class Agency : public testing::Test {
 protected:
  // Runs `estimating` in the office to its successful end. `arguments` are shell words.
  testing::AssertionResult Run(const std::string& arguments);
  // Loads `csv` into a data file, as the module that keeps the file would.
  testing::AssertionResult Load(std::string_view file, std::string_view csv);

  testing::AssertionResult OpenMenu();
  // Stops at the first answer that does not come.
  testing::AssertionResult Follow(std::initializer_list<Step> steps);

  // What has been printed since the last call.
  std::string TearOffPaper();

  TemporaryFolder root;
  std::filesystem::path data = root.Path() / "data";
  TmuxTerminal station;
  TmuxTerminal office;
};

}  // namespace estimating
