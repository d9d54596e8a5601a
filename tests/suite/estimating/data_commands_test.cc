#include <fstream>

#include "suite/estimating/command_line.h"
#include "support/station.h"

namespace estimating::command {
namespace {

TEST(DataCommands, WorkWithoutATerminalWhicheverModulesAreSwitchedOff) {
  const TemporaryFolder parent;
  const std::string data = parent.Path() / "data";
  const std::string path = parent.Path() / "media.csv";
  const auto run = [&](std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), {"estimating", "--data", data.c_str(), "--media", "no"});
    return RunCommand(static_cast<int>(arguments.size()), arguments.data());
  };

  EXPECT_EQ(run({"init"}), 0);
  EXPECT_NE(run({"init"}), 0);
  std::ofstream(path) << "clientCode,mediaType\n1,radio\n";
  EXPECT_EQ(run({"load", "HLTYPE", path.c_str(), "--csv"}), 0);
  std::ofstream(path) << "clientCode,mediaType\n2,tv\n";
  EXPECT_EQ(run({"load", "hltype", path.c_str(), "--csv", "--replace"}), 0);
  EXPECT_NE(run({"load", "JOB", path.c_str(), "--csv"}), 0);

  testing::internal::CaptureStdout();
  EXPECT_EQ(run({"dump", "HLTYPE", "--csv"}), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "clientCode,mediaType,description\r\n0002,TV,\r\n");
}

}  // namespace
}  // namespace estimating::command
