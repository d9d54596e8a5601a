/*
 * Prints the audit records of estimate lines as additions, revisions and deletions, and closes
 * each estimate with totals by category group and a net change. CheckReportRecord shifts the pair
 * of amounts and picks the records to print; ProcessReportRecord notices a new estimate by its
 * key, prints the entry and adds it up. What is known of the current estimate sits in context_, so
 * its totals must be printed before ReadAuditContext replaces it. A page heading clears
 * headerPrinted_, which makes the next entry print the estimate's header again. Records must
 * arrive grouped by estimate and category group, since only a change from the one before is
 * noticed.
 */
#include "programs/KRVERRPT/verification_report.h"

#include <utility>

namespace estimating::krverrpt {
namespace {

constexpr ShellOptions SHELL{
    .programTitle = "Print Verification Report",
    .reportTitle = "ESTIMATE VERIFICATION REPORT",
    .pageWidth = WIDE_PAGE_WIDTH,
    .rangePositions = 16,
    .destinationPosition = 17,
    .enlargesHandleTable = true,
};

constexpr std::string_view AUDIT_KIND_DELETED = "D";
constexpr size_t NAME_CAPACITY = 10000;

constexpr int PAGE_HEADING_LINES = 4;  // the line of the printer's set-up is not counted
// Two masked lines and the blank one after them, as PrintAuditLine prints them.
constexpr int AUDIT_ENTRY_LINES = 3;
// Seven fixed lines and two for each category group. A change to CATEGORY_GROUP_COUNT or to the
// lines of PrintEstimateTotals must be carried over here, or the page test measures the wrong
// block.
constexpr int TOTALS_LINES = 15;
constexpr int TOTALS_COLUMN = 28;
constexpr int NET_CHANGE_COLUMN = 34;
constexpr int RULE_COLUMN = 73;

constexpr std::string_view COLUMN_HEADINGS[] = {
    "             Record",
    "             Date &    Billing Category           Range Classification         Amount of    "
    "   Classification Reason",
    "    Action   Time                                    Vendor / hour-Employee    Estimate     "
    "   Revision Comments",
    "    -------  --------  -------------------------  ---------------------------  -------------"
    "   -----------------------------------",
};
// A pair of backslashes is a text field as wide as the pair and the blanks between: the first is
// seven wide, just enough for "REVISED". The fields take the arguments of PrintLineUsing in order,
// so mask and call must change together.
constexpr std::string_view AUDIT_LINE_1 =
    R"(    \     \  \\-\\-\\  \ \ \                   \  \                         \               )"
    R"(   \                                 \)";
constexpr std::string_view AUDIT_LINE_2 =
    R"(             \\:\\                                   \                      \  ##,###,###.##)"
    R"(   \                                 \)";
constexpr std::string_view TOTAL = "  ###,###,###.## ";

// Empty for a record that is not printed.
std::string_view ActionText(std::string_view auditAction) {
  if (auditAction == AUDIT_KIND_ADDED) return "ADDED";
  if (auditAction == AUDIT_KIND_REVISED) return "REVISED";
  return auditAction == AUDIT_KIND_DELETED ? "DELETED" : "";
}

bool HasGroup(const BillingEstimateLineRecord& line) {
  const Decimal group = Decimal::Parse(line.categoryGroup);
  return group >= 1 && group <= CATEGORY_GROUP_COUNT;
}

// Requires HasGroup.
size_t GroupIndex(const BillingEstimateLineRecord& line) {
  // Groups count from 1 and the arrays from 0, so group "1" gives index 0. A group of 0 would wrap
  // round to a huge index, which is why HasGroup must hold.
  return IntegerOf(line.categoryGroup) - 1;
}

}  // namespace

VerificationReport::VerificationReport(Frame& frame) : RecordLoop(frame, SHELL) {}

void VerificationReport::ParseReportOptions() {
  SelectRange(CompleteEstimateRange(session_.reportOptions));
}

void VerificationReport::OpenAllFiles() {
  control_ = files_.AccessEstimatingControlFile().Only();
  categories_.Load(NAME_CAPACITY);
  employees_.Load(NAME_CAPACITY);
  vendors_.Load(NAME_CAPACITY);
  unassigned_ = employees_.LookUp(UNASSIGNED_EMPLOYEE);
}

void VerificationReport::PrintPageHeading() {
  StartPage();
  output_.PrintLine();
  output_.PrintLine(" ");
  PrintHeadingLines();
  output_.PrintLine(" ");
  // Replaces whatever count the lines above have left, so it comes after the last of them.
  output_.SetLinesOnPage(PAGE_HEADING_LINES);
  headerPrinted_ = false;
}

bool VerificationReport::CheckReportRecord(const BillingEstimateAuditRecord& audit) {
  // The amounts shift before the test, so that a record which is not printed still counts as the
  // one before. With 1,000.00 on the unprinted record of the old line and 1,200.00 on its
  // revision, lastAuditAmount_ is 1,000.00 when the revision is added up. Shifting only for
  // printed records would lose that figure.
  lastAuditAmount_ = std::exchange(auditAmount_, audit.line.estimatedAmount.Value());
  return !ActionText(audit.auditAction).empty() && HasGroup(audit.line);
}

void VerificationReport::ProcessReportRecord(const BillingEstimateAuditRecord& audit) {
  if (std::string key = KeyOf(audit); key != previousKey_) {
    // The old estimate's totals still need context_, so they come before ReadAuditContext. The
    // page numbers restart before the heading that is to show them.
    if (!previousKey_.empty()) {
      PrintEstimateTotals();
      PrintEjectLine();
      RestartPageNumbers();
      PrintPageHeading();
    }
    ReadAuditContext(std::move(key));
  }
  NewPageIfExceeding(AUDIT_ENTRY_LINES);
  // Tested after the page break, because PrintPageHeading clears the flag.
  if (!headerPrinted_) PrintVerificationHeader();
  PrintAuditLine(audit);
  AccumulateVerificationTotals(audit);
}

void VerificationReport::ReadAuditContext(std::string estimateKey) {
  previousKey_ = std::move(estimateKey);
  const EstimateMasterRecord estimate = files_.AccessEstimateMasterFile().LookUp(previousKey_);
  // The members not named here start afresh as well: comments, previousGroup, the pending range
  // comment and the totals. Nothing of the last estimate carries over. The comments can therefore
  // be added only after this assignment.
  context_ = {
      .estimate = estimate,
      .client = files_.AccessClientFile().LookUp(estimate.clientCode),
      .job = files_.AccessJobFile().LookUp(JobKeyOf(estimate)),
      .classification = files_.AccessClassificationFile().LookUp(estimate.classificationCode),
  };
  for (const auto& revision : files_.AccessEstimateRevisionFile().Walk(previousKey_)) {
    context_.comments.Add(revision);
  }
}

void VerificationReport::PrintVerificationHeader() {
  const EstimateMasterRecord& estimate = context_.estimate;
  output_.PrintLine(
      Concat("    Client Name : ", estimate.clientCode, "  ", context_.client.clientName));
  output_.PrintLine(
      Concat("    Job Title   : ", estimate.jobNumber, "  ", context_.job.jobTitleLine1));
  output_.PrintLine(Concat("    Class. Code : ", estimate.classificationCode, "  ",
                           context_.classification.description));
  output_.PrintLine(Concat("    Estimate No.: ", estimate.estimateNumber));
  output_.PrintLine(" ");
  for (const std::string_view heading : COLUMN_HEADINGS) output_.PrintLine(heading);
  headerPrinted_ = true;
}

void VerificationReport::PrintAuditLine(const BillingEstimateAuditRecord& audit) {
  const BillingEstimateLineRecord& line = audit.line;
  // Must come before the range comment is taken: on a group's first line, GroupCaption is what
  // loads rangeCommentPending.
  const std::string_view groupText = GroupCaption(line);
  std::string rangeComment;
  std::string_view revisionComment;
  if (audit.auditAction == AUDIT_KIND_REVISED) {
    // Taking the comment empties it, so later revisions of the group print none. If the group
    // opens with an addition, the comment waits for the first revision.
    rangeComment = std::exchange(context_.rangeCommentPending, "");
    revisionComment = context_.comments.FindRevisionComment(line);
  }

  const bool dayFirst = frame_.Parameters().DayFirst();
  output_.PrintLineUsing(
      AUDIT_LINE_1, ActionText(audit.auditAction), dayFirst ? line.changedDay : line.changedMonth,
      dayFirst ? line.changedMonth : line.changedDay, line.changedYear, line.billingCategory,
      categories_.LookUp(line.billingCategory).categoryName, groupText, rangeComment);
  output_.PrintLineUsing(AUDIT_LINE_2, line.changedHour, line.changedMinute,
                         VendorOrEmployeeText(line), auditAmount_, revisionComment);
  output_.PrintLine(" ");
}

std::string_view VerificationReport::GroupCaption(const BillingEstimateLineRecord& line) {
  // A new estimate starts with an empty previousGroup, so its first line gets a caption. A page
  // break does not reset it, and the caption is not repeated there.
  if (line.categoryGroup.View() == context_.previousGroup) return "";
  context_.previousGroup = line.categoryGroup;
  context_.rangeCommentPending = context_.comments.LoadRangeComments(line.categoryGroup);
  return control_.groups.at(GroupIndex(line)).phrase;
}

// An employee goes before a vendor. But every purchase carries the code for "not assigned", which
// must not hide who supplies it.
std::string VerificationReport::VendorOrEmployeeText(const BillingEstimateLineRecord& line) {
  const bool unassigned = line.employeeCode == UNASSIGNED_EMPLOYEE;
  // With a vendor present, employee "000" or blank gives the vendor's name, while "012" gives the
  // hours and that employee. Without a vendor, "000" gives the hours and the record held in
  // unassigned_.
  if (!IsBlank(line.vendorCode) && (unassigned || IsBlank(line.employeeCode))) {
    return std::string(vendors_.LookUp(line.vendorCode).vendorName);
  }
  if (IsBlank(line.employeeCode)) return "";
  const EmployeeRecord employee = unassigned ? unassigned_ : employees_.LookUp(line.employeeCode);
  return Concat(line.estimatedHours, "  ", employee.employeeName);
}

void VerificationReport::AccumulateVerificationTotals(const BillingEstimateAuditRecord& audit) {
  // An added line counts in both totals, a revision moves only the revised one by its difference,
  // and a deletion takes the last amount off it. Adding 500.00, revising it to 650.00 and deleting
  // it leaves 500.00 original and 500 + 150 - 650 = 0.00 revised, a net change of -500.00.
  GroupTotals& totals = context_.totals.at(GroupIndex(audit.line));
  if (audit.auditAction == AUDIT_KIND_ADDED) {
    totals.groupOriginalTotal += auditAmount_;
    totals.groupRevisedTotal += auditAmount_;
  } else if (audit.auditAction == AUDIT_KIND_REVISED) {
    totals.groupRevisedTotal += auditAmount_ - lastAuditAmount_;
  } else {
    totals.groupRevisedTotal -= auditAmount_;
  }
}

void VerificationReport::PrintEstimateTotals() {
  // The totals are kept in one piece. On a new page the header is printed directly, since no audit
  // line follows that would bring it.
  if (output_.LinesOnPage() + TOTALS_LINES > LINES_PER_PAGE) {
    PrintTerminatedLine();
    PrintPageHeading();
    PrintVerificationHeader();
  }
  output_.PrintLine(Blanks(13) + std::string(117, '='));
  output_.TabTo(TOTALS_COLUMN);
  output_.PrintLine(Concat("Client: ", context_.estimate.clientCode,
                           "   Estimate: ", context_.estimate.estimateNumber));
  output_.PrintLine(" ");
  output_.TabTo(TOTALS_COLUMN);
  output_.PrintLine("*** Estimate Totals ***");
  for (size_t group = 0; group < CATEGORY_GROUP_COUNT; ++group) {
    PrintGroupTotal("Original ", control_.groups[group], context_.totals[group].groupOriginalTotal);
    PrintGroupTotal("Revised  ", control_.groups[group], context_.totals[group].groupRevisedTotal);
  }
  PrintNetChange();
}

void VerificationReport::PrintGroupTotal(std::string_view label, const CategoryGroup& group,
                                         const Decimal& total) {
  output_.TabTo(TOTALS_COLUMN);
  output_.Print(Concat(label, group.phrase, Blanks(5)));
  output_.PrintLineUsing(TOTAL, total);
}

void VerificationReport::PrintNetChange() {
  Decimal netChange;
  for (const GroupTotals& totals : context_.totals) {
    netChange += totals.groupRevisedTotal - totals.groupOriginalTotal;
  }
  output_.TabTo(RULE_COLUMN);
  output_.PrintLine("---------------");
  output_.TabTo(NET_CHANGE_COLUMN);
  // The label and its blanks take 38 columns, so from column 34 the amount's mask starts at 72 and
  // its digits end beneath the rule that starts at 73.
  output_.Print("Net Change" + Blanks(28));
  output_.PrintLineUsing(TOTAL, netChange);
  output_.TabTo(RULE_COLUMN);
  output_.PrintLine("===============");
}

void VerificationReport::FinishReport() {
  // No change of key follows the last estimate, so its totals are printed here. An empty key means
  // that no line was printed and there is nothing to total.
  if (!previousKey_.empty()) PrintEstimateTotals();
  PrintTerminatedLine();
  PrintClosingStrings();
}

}  // namespace estimating::krverrpt
