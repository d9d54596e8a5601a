/*
 * Checks what an operator sees when a program fails at run time, and how the program then leaves.
 * The fixture stores client 0001 beforehand, so the main line's attempt to add it again is
 * refused. The tests vary the way out: a menu that is there, one that is missing, and a session
 * without its marker.
 */
#include "support/station.h"

namespace estimating {
namespace {

// Fails in its main line, and then tries to go back to the menu.
class FailingProgram : public Program {
 public:
  using Program::Program;

 private:
  void RunMainLine() override {
    DataFiles files(frame_.Records(), session_);
    files.AccessClientFile().Add({.clientCode = "0001"});
  }
  void OnRunTimeError() override { session_.nextProgram = session_.callingProgram; }
  void LeaveAfterError() override { frame_.HandOver(session_.nextProgram); }
};

class ErrorTrap : public testing::Test {
 protected:
  ErrorTrap() { station.Add(ClientRecord{.clientCode = "0001"}); }
  Station station;
};

TEST_F(ErrorTrap, ShowsTheErrorWithTheLastFileCallAndThenLeaves) {
  station.Run<FailingProgram>();
  EXPECT_THAT(station.Text(), HasSubstr("Error 90: A record could not be added to CLIENT"));
  EXPECT_THAT(station.Text(), HasSubstr("Operation 2   Status 5   Station 001"));

  station.Type("x");
  EXPECT_EQ(station.HandedOverTo(), "KRMENU");
  EXPECT_FALSE(station.GetFailure());
}

TEST_F(ErrorTrap, AnErrorOnTheWayOutIsRetriedUntilTheOperatorGivesUp) {
  station.machine.missingPrograms = {"KRMENU"};
  // The first x answers Error 90. The second answers Error 211, and the retry fails again because
  // KRMENU is still missing.
  station.Run<FailingProgram>("xx");
  EXPECT_THAT(station.Row(24), HasSubstr("Error 211: KRMENU is not installed."));

  station.Type("<Esc>");
  EXPECT_TRUE(station.Ended());
  // The failure keeps both messages, with the original error first.
  EXPECT_THAT(
      station.GetFailure().value(),
      testing::AllOf(StartsWith("Error 90"), HasSubstr("Error 211: KRMENU is not installed.")));
}

TEST_F(ErrorTrap, AProgramWithoutASessionEndsWithoutLoadingAnother) {
  station.session.sessionMarker = "";
  station.Run<FailingProgram>("x");
  EXPECT_TRUE(station.Ended());
  EXPECT_EQ(station.HandedOverTo(), "");
  EXPECT_THAT(station.GetFailure().value(), StartsWith("Error 245"));
}

}  // namespace
}  // namespace estimating
