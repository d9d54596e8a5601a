// KRMEANS: keeps and corrects by hand the averages from which new estimates are priced. The header
// form only chooses a classification, and never writes one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "picklist/pick_list_program.h"
#include "programs/KRMEANS/forms.h"
#include "records/code_table.h"

namespace estimating::krmeans {

class AveragesProgram final : public PickListProgram {
 public:
  explicit AveragesProgram(Frame& frame) : PickListProgram(frame, "KRMEANS") {}

 private:
  Form& FirstForm() override { return headerForm_; }
  Form& DetailForm() override { return detailForm_; }
  AbortFlag OpenAllFiles() override;
  void LoadCategoryTable();
  Status DispatchRecordOp(Operation operation) override;
  AbortFlag BeforeUpdate() override;
  void HandleShellEvent(ShellEvent& event) override;

  // The fields, in field_checks.cc.
  AbortFlag AfterFieldInAdd(const AcceptedField& accepted) override;
  AbortFlag AfterFieldInChange(const AcceptedField& accepted) override;
  void ShowFieldLookups(int field) override;
  LookupChoice SelectLookupFile(int field) override;
  AbortFlag CheckAverageField(int field);
  AbortFlag LookUpClassification(std::string_view code);
  void SetHoursFieldsByCategoryType();
  AbortFlag CheckCategoryInClassification();
  AbortFlag CheckAverageExists();
  AbortFlag RefuseCategory(const Text<25>& reason);
  void ShowBeside(int field, std::string_view text);

  // The list.
  std::vector<PickLine> BuildPickList() override;
  PickListDescription DescribePickList() override;
  std::string FormatSavedLine() override { return FormatAverageLine(averages_.Buffer()); }
  std::string FormatAverageLine(const EstimateAverageRecord& average);

  DataFile<ClassificationRecord>& classifications_ = files_.AccessClassificationFile();
  DataFile<EstimateAverageRecord>& averages_ = files_.AccessEstimateAverageFile();
  Form headerForm_{classifications_, ClassificationForm(classifications_.Buffer())};
  Form detailForm_{averages_, AverageForm(averages_.Buffer())};

  CodeTable<BillingCategoryRecord> categoryNameTable_{files_.AccessBillingCategoryFile()};
  CategoryRange timeCategories_;

  // The classification last accepted in the header form, whichever that form shows by now.
  ClassificationRecord headerClass_;
};

}  // namespace estimating::krmeans
