// A station for the reports over classifications, with the categories 100 and 300 on file.
#pragma once

#include <map>

#include "support/report_text.h"

namespace estimating {

template <class ConcreteReport>
class ClassificationReportFixture : public testing::Test {
 protected:
  ClassificationReportFixture() {
    SetUpForReports(station);
    station.Add(BillingCategoryRecord{.categoryCode = "100", .categoryName = "Copywriting"});
    station.Add(
        BillingCategoryRecord{.categoryCode = "300", .categoryName = "Photography and retouches"});
  }

  // `slots` gives the category in each slot that is filled.
  void AddClassification(Text<6> code, Text<40> description,
                         const std::map<int, std::string>& slots) {
    ClassificationRecord classification{.classificationCode = code, .description = description};
    for (const auto& [slot, category] : slots) classification.BillingCategory(slot) = category;
    station.Add(classification);
  }

  // The first `count` slots, holding 501, 502 and so on.
  static std::map<int, std::string> FilledSlots(int count) {
    std::map<int, std::string> slots;
    for (int slot = 1; slot <= count; ++slot) slots[slot] = std::to_string(500 + slot);
    return slots;
  }

  // The report, from the printer or the report file.
  ReportLines Run(std::string_view options, std::string_view keys = "") {
    station.machine.printed.clear();
    station.machine.reportFiles.clear();
    station.session.reportOptions = options;
    station.Run<ConcreteReport>(keys);
    return LinesOf(options.ends_with('S') ? station.ReportFile() : station.Printed());
  }

  Station station;
};

}  // namespace estimating
