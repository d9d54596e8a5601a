// Clients, jobs, staff, vendors and media, which other modules of the suite keep. A field named by
// its number means something only to the module that owns it.
#pragma once

#include <string_view>

#include "base/fields.h"

namespace estimating {

// Values of a client's `markupCode`: markup is added to averaged amounts; vendors' get none.
inline constexpr std::string_view CLIENT_MARKUP_ON_AVERAGES = "C";
inline constexpr std::string_view CLIENT_NO_VENDOR_MARKUP = "S";

struct ClientRecord {
  static constexpr std::string_view FILE_NAME = "CLIENT";

  Text<4> clientCode;
  Text<32> clientName;
  Filler<119> filler1;
  Text<3> accountExecutive;
  Text<1> recalculateHow;
  Number<6> fixedHourlyRate;
  Number<6> markupPercent;
  Text<1> field11;
  Text<4> nextJobNumber;
  Filler<33> filler2;
  Text<1> field15;
  Text<1> markupCode;
  Filler<8> filler3;
  Text<1> field19;
  Text<1> field20;
  Filler<26> filler4;
  Text<4> nextEstimateNumber;
  Filler<3> filler5;
  Text<1> markupHow;
  Filler<6> filler6;
  Text<18> clientTaxFlags;  // "Y" for each tax letter that applies
  Text<8> field30;
  Filler<15> filler7;
};
// The widths of the fields, fillers included, add up to the record's 302 bytes. Fillers hold later
// fields in place: filler1 puts accountExecutive at byte 155, counted from 0 (4 + 32 + 119). A new
// field has to take its bytes from a filler, or the fields behind it move.
static_assert(sizeof(ClientRecord) == 302);

inline constexpr std::string_view JOB_STATUS_CLOSED = "C";

// The key is clientCode with jobNumber, so a job number is unique only within its client. Here
// markupPercent precedes fixedHourlyRate, the reverse of ClientRecord; both are six bytes wide, so
// the size check below would not notice a swap.
struct JobRecord {
  static constexpr std::string_view FILE_NAME = "JOB";

  Text<4> clientCode;
  Text<4> jobNumber;
  Text<3> accountExecutive;
  Text<44> jobDescription;
  Text<50> jobTitleLine1;
  Text<50> jobTitleLine2;
  Filler<44> filler1;
  Text<1> field10;
  Text<1> field11;
  Number<6> markupPercent;
  Text<1> recalculateHow;
  Number<6> fixedHourlyRate;
  Text<2> openedMonth;
  Text<2> openedDay;
  Text<2> openedYear;
  Filler<6> filler2;
  Text<1> jobStatus;
  Text<2> changedMonth;
  Text<2> changedDay;
  Text<2> changedYear;
  Text<2> changedHour;
  Text<2> changedMinute;
  Text<1> field27;
  Filler<1> filler3;
  Text<1> markupHow;
  Text<1> field30;
  Filler<1> filler4;
  Text<1> field32;
  Text<1> field33;
  Text<18> jobTaxFlags;
  Text<8> field35;
  Text<1> field36;
  Text<1> field37;
  Text<1> field38;
  Text<1> field39;
  Filler<17> filler5;
  Text<1> field43;
};
static_assert(sizeof(JobRecord) == 292);

// Not the same as a blank code: the catalogue gives this key a marker of its own, and the
// verification report prints hours for it but none for a blank.
inline constexpr std::string_view UNASSIGNED_EMPLOYEE = "000";

struct EmployeeRecord {
  static constexpr std::string_view FILE_NAME = "EMPLOYEE";

  Text<3> employeeCode;
  Text<25> employeeName;
  Filler<10> filler1;
  Number<6> rate1;
  Filler<6> filler2;
  Number<6> rate2;
  Filler<6> filler3;
  Number<6> rate3;
  Filler<20> filler4;
};
static_assert(sizeof(EmployeeRecord) == 88);

struct VendorRecord {
  static constexpr std::string_view FILE_NAME = "VXVENDOR";

  Text<4> vendorCode;
  Text<25> vendorName;
  Filler<96> filler1;
};
static_assert(sizeof(VendorRecord) == 125);

// Keyed by client and type together, so two clients may describe the same type differently.
struct MediaTypeRecord {
  static constexpr std::string_view FILE_NAME = "HLTYPE";

  Text<4> clientCode;
  Text<12> mediaType;
  Text<44> description;
  Filler<119> filler1;
};
static_assert(sizeof(MediaTypeRecord) == 179);

// The three fields fill all 40 bytes; with no filler to draw on, another field would lengthen the
// record.
struct CampaignRecord {
  static constexpr std::string_view FILE_NAME = "HDCAMP";

  Text<4> clientCode;
  Text<4> campaignCode;
  Text<32> description;
};
static_assert(sizeof(CampaignRecord) == 40);

}  // namespace estimating
