// The job-trafficking module's tickets, tasks and control record.
#pragma once

#include <string_view>

#include "base/fields.h"

namespace estimating {

// The date and key fields fill the first 14 bytes and filler1 the next 53, which puts budgetAmount
// at offset 67; filler2 completes the record: 14 + 53 + 8 + 2234 = 2309.
struct JobTicketRecord {
  static constexpr std::string_view FILE_NAME = "KWICK";

  Text<4> clientCode;
  Text<4> jobNumber;
  Text<2> dueMonth;
  Text<2> dueDay;
  Text<2> dueYear;
  Filler<53> filler1;
  Number<8> budgetAmount;
  Filler<2234> filler2;
};
// Stops the build when a changed width alters the total, since the fields behind it would then be
// taken from the wrong bytes.
static_assert(sizeof(JobTicketRecord) == 2309);

inline constexpr std::string_view NO_TASK_EMPLOYEE = "00";

// Client and job take the same first eight bytes as in a ticket, and taskCode follows at offset 8.
struct JobTaskRecord {
  static constexpr std::string_view FILE_NAME = "KWMASTER";

  Text<4> clientCode;
  Text<4> jobNumber;
  Text<3> taskCode;  // the billing category
  Text<2> dueMonth;
  Text<2> dueDay;
  Text<2> dueYear;
  Filler<3> filler1;
  Text<3> employeeCode;  // "00" when nobody is assigned
  Filler<12> filler2;
  Text<3> taskStatus;
  Text<2> postedMonth;
  Text<2> postedDay;
  Text<2> postedYear;
  Text<2> postedHour;
  Text<2> postedMinute;
  WholeNumber<4> hours;
  WholeNumber<6> amount;
  Filler<6> filler3;
};
static_assert(sizeof(JobTaskRecord) == 64);

struct TraffickingControlRecord {
  static constexpr std::string_view FILE_NAME = "KWCTL";

  Filler<21> filler1;
  Text<3> defaultTaskStatus;
  Filler<31> filler2;
  Text<1> controlKey;  // always "X"
};
static_assert(sizeof(TraffickingControlRecord) == 56);

}  // namespace estimating
