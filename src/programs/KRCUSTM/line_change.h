// One change of a line on the detail form: the checks of its fields, its price, its status and the
// comments that a revision calls for.
#pragma once

#include "entry/hooks.h"
#include "programs/KRCUSTM/estimate_totals.h"
#include "programs/KRCUSTM/line_pricing.h"

namespace estimating::krcustm {

class LineChange {
 public:
  LineChange(Frame& frame, FormView& view, Form& form, DataFiles& files, LookupTables& tables,
             EstimateTotals& totals);

  // Starts from the line in the buffer. What an unsaved change has left behind is dropped.
  void Begin();

  AbortFlag CheckBillingLineField(const AcceptedField& accepted,
                                  const EstimateMasterRecord& estimate);

  // Stamps the line, once the form is complete.
  void Complete();
  Status Save();

  // Forgets the comments, and takes a change that was not saved out of the totals.
  void Drop();

 private:
  void SetLineFieldTypes();
  AbortFlag CheckEmployee(const AcceptedField& accepted, const EstimateMasterRecord& estimate);
  AbortFlag CheckHours(const AcceptedField& accepted, const EstimateMasterRecord& estimate);
  AbortFlag CheckAmount(const AcceptedField& accepted, const EstimateMasterRecord& estimate);
  AbortFlag CheckRangeComments();
  void CheckCategoryComments();
  void UpdateLineStatus();
  void ShowComments(std::string_view rangeComments);

  Frame& frame_;
  Display& display_;
  FormView& view_;
  Form& form_;
  DataFiles& files_;
  LookupTables& tables_;
  EstimateTotals& totals_;
  BillingEstimateLineRecord& line_;
  LinePricing pricing_;

  BillingEstimateLineRecord lineImageBefore_;
  bool commentDue_ = false;
  bool categoryCommentWarned_ = false;
};

}  // namespace estimating::krcustm
