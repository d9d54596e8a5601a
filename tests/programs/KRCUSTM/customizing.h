// Estimate 0007 of client 0001, with a time line, a purchase and an expense.
#pragma once

#include "programs/KRCUSTM/customization_program.h"
#include "store/database.h"
#include "support/station.h"

namespace estimating::krcustm {

using Line = BillingEstimateLineRecord;

// From the top menu to the list, and from its first line into each line's form.
inline const std::string LIST = "<F1>1<Enter>7<Enter>";
// These keys rely on the list's order by category: time is 100, purchase 300 and expense 500, so
// the cursor starts from the top, one below it or the bottom. A further line would shift what some
// of them open.
inline const std::string TIME_LINE = "<Home><F2>";
inline const std::string PURCHASE_LINE = "<Home><Down><F2>";
inline const std::string EXPENSE_LINE = "<End><F2>";

// Holds one station whose store is filled before a test starts. The member initializers run ahead
// of the constructor's body, so the records below are complete when it adds them. A test that
// changes one of these members must still call station.Replace, since the program reads the store
// and not the member.
class Customizing : public testing::Test {
 protected:
  Customizing() {
    station.Add(ClientRecord{.clientCode = "0001", .clientName = "Harbor Light Bakery"});
    // The three rates differ so that a priced amount tells which one was taken: ten hours give
    // 810, 820 or 830.
    station.Add(EmployeeRecord{.employeeCode = "005",
                               .employeeName = "June Okafor-Featherstone",
                               .rate1 = "81",
                               .rate2 = "82",
                               .rate3 = "83"});
    station.Add(VendorRecord{.vendorCode = "LUMN", .vendorName = "Lumen Photography"});
    // The overlay is read by the category's kind. Here it holds three hourly rates of six
    // characters each, while category 300 below keeps its markup of 15.00 in the same place.
    station.Add(BillingCategoryRecord{.categoryCode = "100",
                                      .categoryName = "Account management",
                                      .categoryKind = "1",
                                      .overlay = " 50.00 60.00 70.00"});
    station.Add(BillingCategoryRecord{.categoryCode = "300",
                                      .categoryName = "Photography",
                                      .categoryKind = "3",
                                      .overlay = " 15.00"});
    station.Add(BillingCategoryRecord{
        .categoryCode = "500", .categoryName = "Couriers", .categoryKind = "2"});
    station.Add(estimate);
    for (const Line& line : {time, purchase, expense}) station.Add(line);
  }

  static Line NewLine(std::string_view category, std::string_view how, std::string_view group,
                      std::string_view amount) {
    return {.clientCode = "0001",
            .estimateNumber = "0007",
            .billingCategory = category,
            .employeeCode = how == HOW_TIME ? "" : "000",
            .estimatedAmount = amount,
            .lineStatus = "A",
            .categoryGroup = group,
            .howCode = how,
            .jobNumber = "0042"};
  }

  void Run(const std::string& keys) { station.Run<CustomizationProgram>(keys); }
  // Looks the line up by its key and category, so a member whose amount has since gone stale still
  // finds its record.
  Line Stored(const Line& line) {
    return station.Stored<Line>(Concat(KeyOf(line), line.billingCategory));
  }
  std::vector<EstimateRevisionRecord> Revisions() { return station.All<EstimateRevisionRecord>(); }

  // As in "F A 35.00": the action, the line's status and its amount.
  std::vector<std::string> AuditTrail() {
    std::vector<std::string> trail;
    for (const auto& audit : station.All<BillingEstimateAuditRecord>()) {
      trail.push_back(Concat(audit.auditAction, " ", audit.line.lineStatus, " ",
                             Trim(audit.line.estimatedAmount)));
    }
    return trail;
  }

  // The text in `width` columns of the screen, without the blanks around it.
  std::string At(int row, int column, int width) {
    std::string text;
    // Reads cell by cell from `column`: At(12, 17, 11) takes columns 17 to 27.
    for (int place = column; place < column + width; ++place) {
      text += station.machine.terminal.shown.At(row, place).character;
    }
    return std::string(Trim(text));
  }
  std::string Amount() { return At(12, 17, 11); }
  std::string OriginalTotal() { return At(10, 58, 13); }
  std::string AdjustedTotal() { return At(12, 58, 13); }

  // From now on the store fails at every INSERT, or every DELETE, in the record's file.
  template <class Record>
  void Refuse(std::string_view write) {
    // SQLite's abs() raises an overflow error for the smallest 64-bit integer, which has no
    // positive counterpart. The trigger thereby makes the write itself fail, and it stays in the
    // store for later writes.
    Database(station.Folder() / RecordManager::STORE_NAME, {})
        .Execute(Concat("CREATE TRIGGER refuse BEFORE ", write, " ON ", Record::FILE_NAME,
                        " BEGIN SELECT abs(-9223372036854775808); END"));
  }

  Station station;
  EstimateMasterRecord estimate{.clientCode = "0001",
                                .jobNumber = "0042",
                                .estimateNumber = "0007",
                                .classificationCode = "BROCH",
                                .jobDescription = "Spring brochure",
                                .markupPercent = "20.00",
                                .recalculateHow = "B",
                                .fixedHourlyRate = "110.00",
                                .clientBudgetAmount = "2500.00",
                                .markupHow = "B"};
  // The blank time line adds nothing, so the estimate starts at 1000.00 + 35.00 = 1,035.00, the
  // total many tests count from.
  Line time = NewLine("100", HOW_TIME, "01", "");
  Line purchase = NewLine("300", HOW_MARKUP, "02", "1000.00");
  Line expense = NewLine("500", HOW_OTHER, "03", "35.00");
};

}  // namespace estimating::krcustm
