#include "programs/KRTOTRAF/task_rules.h"

#include "support/station.h"

namespace estimating::krtotraf {
namespace {

using Cases = std::vector<std::pair<std::string, std::string>>;

TEST(TaskFigures, AreWholeAndBecomeZeroOutOfRange) {
  const Cases hours = {{"", "0"},        {"2.50", "2"},   {"3.50", "4"}, {"13.40", "13"},
                       {"9999", "9999"}, {"9999.1", "0"}, {"-3.00", "0"}};
  for (const auto& [line, task] : hours) EXPECT_EQ(FormatTaskHours(line), task) << line;

  const Cases amounts = {{"", "0"},           {"0.49", "0"},           {"1234.50", "1235"},
                         {"1234.49", "1234"}, {"999998.50", "999999"}, {"999998.51", "0"},
                         {"-7.00", "0"}};
  for (const auto& [line, task] : amounts) EXPECT_EQ(FormatTaskAmount(line), task) << line;
}

TEST(NewTask, RepairsEachPartOfTheDueDateByItself) {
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
