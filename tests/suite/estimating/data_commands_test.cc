/*
 * Drives the command line as a shell would, through RunCommand and an argument vector, and checks
 * the exit status and what was written to the standard streams. Each test has a temporary folder,
 * inside which the data folder does not exist at first. The commands of a test share nothing but
 * what is on disk, so their order matters: "init" has to come before a "load" or a "dump" can
 * succeed.
 */
#include <fstream>

#include "suite/estimating/command_line.h"
#include "support/station.h"

namespace estimating::command {
namespace {

using testing::Pair;

TEST(DataCommands, WorkWithoutATerminalWhicheverModulesAreSwitchedOff) {
  const TemporaryFolder parent;
  const std::string data = parent.Path() / "data";
  const std::string path = parent.Path() / "media.csv";
  const auto run = [&](std::vector<const char*> arguments) {
    // The vector only borrows its strings, so `data` and `path` have to outlive each call.
    arguments.insert(arguments.begin(), {"estimating", "--data", data.c_str(), "--media", "no"});
    return RunCommand(static_cast<int>(arguments.size()), arguments.data());
  };

  EXPECT_EQ(run({"init"}), 0);
  EXPECT_NE(run({"init"}), 0);
  // The stream is a temporary and closes at the semicolon, so the text is on disk before "load"
  // opens the file.
  std::ofstream(path) << "clientCode,mediaType\n1,radio\n";
  EXPECT_EQ(run({"load", "HLTYPE", path.c_str(), "--csv"}), 0);
  std::ofstream(path) << "clientCode,mediaType\n2,tv\n";
  EXPECT_EQ(run({"load", "hltype", path.c_str(), "--csv", "--replace"}), 0);
  EXPECT_NE(run({"load", "JOB", path.c_str(), "--csv"}), 0);

  testing::internal::CaptureStdout();
  EXPECT_EQ(run({"dump", "HLTYPE", "--csv"}), 0);
  // "2,tv" comes back as "0002,TV" with an empty field for the column that the input lacked.
  // Client 1 is gone because of "--replace".
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "clientCode,mediaType,description\r\n0002,TV,\r\n");
}

// The README's own steps make the folder first, and "init" then wants it as it was.
TEST(DataCommands, AFolderWithoutDataIsLeftAsItIsAndSaysHowToFillIt) {
  const TemporaryFolder parent;
  const std::filesystem::path data = parent.Path() / "data";
  // The exit status and what was said on standard error.
  const auto run = [&](std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), {"estimating", "--data", data.c_str()});
    testing::internal::CaptureStderr();
    const int status = RunCommand(static_cast<int>(arguments.size()), arguments.data());
    return std::pair(status, testing::internal::GetCapturedStderr());
  };

  EXPECT_THAT(run({"dump", "CLIENT"}),
              Pair(1, Concat("estimating: There is no data folder ", data.native(),
                             "; \"estimating init\" makes one.\n")));
  std::filesystem::create_directory(data);
  const std::string hint = Concat("estimating: The data folder ", data.native(),
                                  " holds no data yet; \"estimating init\" makes it.\n");
  const std::vector<std::vector<const char*>> commands{
      {"dump", "CLIENT"}, {"load", "CLIENT", "-", "--csv"}, {"run", "KRNONE"}};
  for (const std::vector<const char*>& arguments : commands) {
    EXPECT_THAT(run(arguments), Pair(1, hint)) << arguments.front();
  }
  // The refused commands must not leave even an empty file behind.
  EXPECT_TRUE(std::filesystem::is_empty(data));
  EXPECT_THAT(run({"init"}), Pair(0, ""));
  EXPECT_THAT(run({"dump", "CLIENT"}), Pair(0, ""));
}

}  // namespace
}  // namespace estimating::command
