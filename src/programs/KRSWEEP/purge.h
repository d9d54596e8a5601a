// The removal of old records: old estimates, then whatever belongs to no estimate, then the history
// that no average needs. Each removal stands by itself, so the next run finishes one cut short.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reports/journal_program.h"

namespace estimating::krsweep {

class Purge final : public JournalProgram {
 public:
  explicit Purge(Frame& frame);

 private:
  void ParseReportOptions() override;
  void OpenAllFiles() override;
  void SetUpReportHeadings() override { PrintPageHeading(); }
  void PrintPageHeading() override;
  void RunRecordLoop() override;
  void FinishAfterError() override { PrintSweepLine(); }
  std::string ChooseNextProgram() override { return ReturnToCaller(); }

  void RemoveOldEstimates();
  bool IsOld(const EstimateMasterRecord& estimate);

  template <class Record>
  void RemoveOrphanRecords(std::string_view messageText);
  bool IsOrphaned(const std::string& estimateKey);

  void ThinHistoryRecords();
  std::vector<std::string> CollectHistoryKeys(const std::string& groupKey);
  int DeleteExtraHistory(const std::string& groupKey);

  void StartSweepSection(std::string_view messageText);
  // Within a unit of work: the estimate is listed once that is committed.
  void AddSweepEntry(const std::string& estimateKey);
  void EndSweepSection();
  // Does nothing when the line is empty.
  void PrintSweepLine();

  std::string purgeCutoffDate_;  // YYMMDD; empty when no estimate is to be removed
  bool thinHistory_ = false;
  int weightFactor_ = 0;

  std::string sweepLine_;
  int entryCount_ = 0;
};

}  // namespace estimating::krsweep
