/*
 * Turns the stored lines of one estimate into rows to pick from. ListBillingLines walks the lines
 * by the estimate's key, formats each with FormatBillingLine, and collects the amounts that
 * EstimateTotals::Reset takes. DescribeLineList supplies the title, heading and messages around
 * the rows.
 */
#include "programs/KRCUSTM/line_list.h"

#include "base/code_page.h"

namespace estimating::krcustm {

LineList ListBillingLines(DataFiles& files, LookupTables& tables,
                          const EstimateMasterRecord& estimate) {
  LineList list;
  auto lines = files.AccessBillingEstimateLineFile().Walk(KeyOf(estimate));
  for (const BillingEstimateLineRecord& line : lines) {
    // Stops before the amount is collected, so the amounts cover the listed lines and no others.
    if (list.pickListLines.size() == PICK_LIST_MAX_LINES) break;
    list.amounts.emplace(line.billingCategory.View(), line.estimatedAmount.Value());
    list.pickListLines.push_back({FormatBillingLine(tables, line), lines.Position()});
  }
  return list;
}

std::string FormatBillingLine(LookupTables& tables, const BillingEstimateLineRecord& line) {
  // Names are brought to a fixed width, 15 here and 11 for the vendor, to keep the columns in
  // line. The heading in DescribeLineList is fixed text, so a changed width calls for a changed
  // heading.
  const std::string category =
      Concat(line.billingCategory, " ",
             LeftAligned(tables.LookUpBillingCategory(line.billingCategory).categoryName, 15));
  const std::string_view employee =
      line.employeeCode == "00" ? UNASSIGNED_EMPLOYEE : line.employeeCode.View();
  const std::string vendor =
      Concat(line.vendorCode, " ", LeftAligned(tables.LookUpVendor(line.vendorCode).name, 11));
  return Concat(category, "  ", employee, "  ", vendor, "  ", line.estimatedHours, "  ",
                line.estimatedAmount);
}

PickListDescription DescribeLineList(const EstimateMasterRecord& estimate) {
  return {
      .boxLeft = 4,
      .boxWidth = 72,
      .listTitle = "List of Estimate Records",
      .subject = Concat("Estimates for Client ", estimate.clientCode, " Estimate ",
                        estimate.estimateNumber),
      .columnHeading = Cp437("Bcat────────────────Empl───Vendor────────────Hrs───────Est Amt───"),
      .emptyMessage = "There is nothing to pick.  So press <F1> to add or <Esc>.",
      .unreadableMessage = "Unable to read selected record from Estimate Billing.  Press <Esc>.",
      .commandBarText =
          "<F2>={Chg}   <F3>={Del}   <F1>={Add NOT ALLOWED}   <Esc>={Exit}   <F9>={Completed}",
      .endsIfEmpty = true,
  };
}

}  // namespace estimating::krcustm
