// Shows the station's report file until Esc, which leads on to the session's next program.
#pragma once

#include "frame/program.h"

namespace estimating::tavdispl {

class ReportViewer final : public Program {
 public:
  using Program::Program;

 private:
  void RunMainLine() override;
  void LeaveAfterError() override { GoOnTo(session_.callingProgram); }

  void Browse();
  void GoOnTo(const std::string& program);
};

}  // namespace estimating::tavdispl
