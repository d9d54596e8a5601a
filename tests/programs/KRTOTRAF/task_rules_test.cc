/*
 * Checks the rules that turn an estimate line into a traffic task: how its figures are rounded and
 * limited, how a due date is repaired, and when an existing task must follow its line. Records are
 * built in memory and passed straight to NewTask and TaskNeedsUpdate, without a station or file
 * behind them.
 */
#include "programs/KRTOTRAF/task_rules.h"

#include "support/station.h"

namespace estimating::krtotraf {
namespace {

using Cases = std::vector<std::pair<std::string, std::string>>;

// The hours and amount of the task that a line of estimate 0007-0001, category 100, adds, or the
// words that refuse them.
std::string TaskFigures(std::string_view hours, std::string_view amount) {
  const BillingEstimateLineRecord line{.clientCode = "0007",
                                       .estimateNumber = "0001",
                                       .billingCategory = "100",
                                       .estimatedHours = hours,
                                       .estimatedAmount = amount};
  try {
    const JobTaskRecord task = NewTask({}, line, "", {});
    return Concat(task.hours, "|", task.amount);
  } catch (const Error& error) {
    EXPECT_EQ(error.FileName(), "KWMASTER");
    return error.what();
  }
}

std::string TooLarge(std::string_view field, std::string_view figure, int places) {
  return Concat("Estimate 0007-0001, category 100, task ", field, ": ", figure,
                " does not fit into its ", std::to_string(places), " places.");
}

TEST(TaskFigures, AreWholeAndWithoutSignOrNotWrittenAtAll) {
  struct Case {
    std::string hours, amount, task;
  };
  // Halves are treated differently by field. Hours go to the even neighbour, so 2.50 gives 2, 3.50
  // gives 4 and 9999.5 gives 10000, one digit too many. Amounts go up, so 1234.50 gives 1235 and
  // 999999.50 gives 1000000. Negative figures become zero, and the limit is checked after
  // rounding, which lets 9999.4 through.
  const std::vector<Case> cases = {
      {"", "", "   0|     0"},
      {"2.50", "0.49", "   2|     0"},
      {"3.50", "1234.50", "   4|  1235"},
      {"13.40", "1234.49", "  13|  1234"},
      {"-3.00", "-7.00", "   0|     0"},
      {"9999.4", "999998.50", "9999|999999"},
      {"9998.5", "999999.00", "9998|999999"},
      {"9999", "999999.49", "9999|999999"},
      {"9999.5", "1.00", TooLarge("hours", "10000", 4)},
      {"10000", "1.00", TooLarge("hours", "10000", 4)},
      {"1.00", "999999.50", TooLarge("amount", "1000000", 6)},
      {"1.00", "1000000.00", TooLarge("amount", "1000000", 6)},
  };
  for (const Case& c : cases) EXPECT_EQ(TaskFigures(c.hours, c.amount), c.task) << c.hours;
}

TEST(NewTask, RepairsEachPartOfTheDueDateByItself) {
  // Month 13, day 00, day 32 and a blank or signed part each become 01, while valid neighbours
  // stay: 000588 keeps its day 05 and year 88. Year 00 is valid.
  const Cases dates = {
      {"123100", "123100"}, {"1300  ", "010101"}, {"  32-1", "010101"}, {"000588", "010588"}};
  for (const auto& [due, expected] : dates) {
    const JobTaskRecord task =
        NewTask({.dueMonth = Mid(due, 1, 2), .dueDay = Mid(due, 3, 2), .dueYear = Mid(due, 5, 2)},
                {}, "", {});
    EXPECT_EQ(Concat(task.dueMonth, task.dueDay, task.dueYear), expected);
  }
}

TEST(TaskOf12HoursAnd100, FollowsGrowthOfAWholeUnitOrAFirstEmployee) {
  struct Case {
    std::string taskEmployee, lineEmployee, hours, amount;
    bool updated;
  };
  // Against 12 hours, 12.99 changes nothing and 13.00 does; the same step of one applies to the
  // amount of 100. A different employee counts only while the task has none, which both blank and
  // 00 mean, and lower figures do not count.
  const std::vector<Case> cases = {
      {"005", "005", "12.99", "100.99", false},
      {"005", "005", "13.00", "", true},
      {"005", "005", "", "101.00", true},
      {"005", "123", "1.00", "1.00", false},
      {"00", "123", "", "", true},
      {"", "123", "", "", true},
      {"00", "", "1.00", "1.00", false},
      {"00", "00", "", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TaskNeedsUpdate({.employeeCode = c.taskEmployee, .hours = "12", .amount = "100"},
                              {.employeeCode = c.lineEmployee,
                               .estimatedHours = c.hours,
                               .estimatedAmount = c.amount}),
              c.updated)
        << c.taskEmployee << "/" << c.lineEmployee << "/" << c.hours << "/" << c.amount;
  }
}

}  // namespace
}  // namespace estimating::krtotraf
