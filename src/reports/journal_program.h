// The shell for programs that write records and print a journal of what they did.
#pragma once

#include <string_view>

#include "reports/report_program.h"
#include "reports/write_batch.h"

namespace estimating {

// The program overrides RunRecordLoop, calls WorkOn for each record and writes through `batch_`.
// The shell commits when it is time, before the operator is awaited and before FinishReport, and
// undoes the open transaction after an error.
class JournalProgram : public ReportProgram {
 protected:
  JournalProgram(Frame& frame, const ShellOptions& shell);

  // The page heading of the posting chain's journals.
  void PrintJournalHeading(std::string_view columnHeading, std::string_view columnRule);

  // Five blanks and `messageText` between two blank lines, all on one page.
  void PrintJournalMessage(std::string_view messageText);

  WriteBatch batch_;

 private:
  void HoldData() final {}
  void BetweenRecords() final { batch_.CommitIfDue(); }
  void SettleWork() final { batch_.Commit(); }
  void LetGoOfData() final { batch_.Undo(); }
};

}  // namespace estimating
