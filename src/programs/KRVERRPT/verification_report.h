// The estimate verification report: the story of each estimate's lines, and what the revisions have
// come to.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "programs/KRVERRPT/revision_comments.h"
#include "records/code_table.h"
#include "reports/report.h"

namespace estimating::krverrpt {

class VerificationReport final : public Report<BillingEstimateAuditRecord> {
 public:
  explicit VerificationReport(Frame& frame);

 private:
  struct GroupTotals {
    Decimal groupOriginalTotal;
    Decimal groupRevisedTotal;
  };

  // The estimate that is being printed.
  struct AuditContext {
    EstimateMasterRecord estimate;
    ClientRecord client;
    JobRecord job;
    ClassificationRecord classification;
    RevisionComments comments;
    std::string previousGroup;
    std::string rangeCommentPending;  // goes with the group's first revision
    std::array<GroupTotals, CATEGORY_GROUP_COUNT> totals;
  };

  void ParseReportOptions() override;
  void OpenAllFiles() override;
  void SetUpReportHeadings() override { PrintPageHeading(); }
  void PrintPageHeading() override;
  bool CheckReportRecord(const BillingEstimateAuditRecord& audit) override;
  void ProcessReportRecord(const BillingEstimateAuditRecord& audit) override;
  void FinishReport() override;

  void ReadAuditContext(std::string estimateKey);
  void PrintVerificationHeader();

  void PrintAuditLine(const BillingEstimateAuditRecord& audit);
  // The phrase of the line's group on the first line of that group, and otherwise nothing.
  std::string_view GroupCaption(const BillingEstimateLineRecord& line);
  std::string VendorOrEmployeeText(const BillingEstimateLineRecord& line);
  void AccumulateVerificationTotals(const BillingEstimateAuditRecord& audit);

  void PrintEstimateTotals();
  void PrintGroupTotal(std::string_view label, const CategoryGroup& group, const Decimal& total);
  void PrintNetChange();

  EstimatingControlRecord control_;
  CodeTable<BillingCategoryRecord> categories_{files_.AccessBillingCategoryFile()};
  CodeTable<EmployeeRecord> employees_{files_.AccessEmployeeFile()};
  CodeTable<VendorRecord> vendors_{files_.AccessVendorFile()};
  EmployeeRecord unassigned_;  // on most lines, and in no table

  // A revision's amount is measured against that of the record before it: the line as it was.
  Decimal auditAmount_;
  Decimal lastAuditAmount_;

  std::string previousKey_;  // empty until a line is printed
  AuditContext context_;
  bool headerPrinted_ = false;
};

}  // namespace estimating::krverrpt
