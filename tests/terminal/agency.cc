/*
 * Plays an operator and an office on one data folder: the station keeps a program open while the
 * office runs commands to their end. Failures come back as assertion results that show the screen,
 * so the calling test decides whether to go on.
 */
#include "terminal/agency.h"

#include <fstream>

#include "base/strings.h"

namespace estimating {

testing::AssertionResult Agency::Run(const std::string& arguments) {
  office.StartEstimating(data, arguments);
  return office.EndsWith(0);
}

testing::AssertionResult Agency::Load(std::string_view file, std::string_view csv) {
  const std::filesystem::path path = root.Path() / "records.csv";
  // The stream is closed at the end of this statement, so the file is complete before the command
  // reads it.
  std::ofstream(path) << csv;
  return Run(Concat("load ", file, " ", ShellWord(path.native()), " --csv"));
}

testing::AssertionResult Agency::OpenMenu() {
  station.StartEstimating(data);
  return station.Shows(MAIN_MENU);
}

testing::AssertionResult Agency::Follow(std::initializer_list<Step> steps) {
  for (const Step& step : steps) {
    if (!step.keys.empty()) station.Type(step.keys);
    if (auto shown = station.Shows(step.answer); !shown) {
      return shown << "after \"" << step.keys << "\", in place of \"" << step.answer << '"';
    }
  }
  return testing::AssertionSuccess();
}

std::string Agency::TearOffPaper() {
  const std::filesystem::path printer = data / "printer.txt";
  std::string paper = ReadWholeFile(printer);
  std::filesystem::remove(printer);
  return paper;
}

}  // namespace estimating
