// Shows the station's report file until Esc, which leads on to the session's next program.
#pragma once

#include "frame/program.h"

namespace estimating::tavdispl {

class ReportViewer final : public Program {
 public:
  using Program::Program;

 private:
  void RunMainLine() override;
  void LeaveAfterError() override { frame_.HandOver(session_.callingProgram); }

  void Browse();
};

}  // namespace estimating::tavdispl
