// An estimate and the records that belong to it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/calendar.h"
#include "base/fields.h"

namespace estimating {

// Values of `markupHow`.
inline constexpr std::string_view MARKUP_BY_CATEGORY = "B";
inline constexpr std::string_view MARKUP_FIXED = "F";

// One estimate for a job of a client.
struct EstimateMasterRecord {
  static constexpr std::string_view FILE_NAME = "KRMASTER";

  Text<4> clientCode;
  Text<4> jobNumber;
  Text<4> estimateNumber;
  Text<6> classificationCode;
  Text<4> campaignCode;
  Text<32> campaignDescription;
  Text<3> accountExecutive;
  Text<44> jobDescription;
  Text<50> jobTitleLine2;
  Text<74> descriptionLine1;
  Text<74> descriptionLine2;
  Text<74> descriptionLine3;
  Text<2> openedMonth;
  Text<2> openedDay;
  Text<2> openedYear;
  Number<6> markupPercent;
  Text<1> detailLevel1;
  Text<1> detailLevel2;
  Text<1> detailLevel3;
  Text<1> detailLevel4;
  Text<1> recalculateHow;  // category rate "B" "C" "D", employee rate "1" "2" "3", fixed "F"
  Number<6> fixedHourlyRate;
  Text<12> mediaType1;
  Number<11> mediaAmount1;
  Text<18> contract1;
  Text<50> media1DescriptionLine1;
  Text<50> media1DescriptionLine2;
  Text<50> media1DescriptionLine3;
  Text<12> mediaType2;
  Number<11> mediaAmount2;
  Text<18> contract2;
  Text<50> media2DescriptionLine1;
  Text<50> media2DescriptionLine2;
  Text<50> media2DescriptionLine3;
  Text<2> changedMonth;
  Text<2> changedDay;
  Text<2> changedYear;
  Text<2> changedHour;
  Text<2> changedMinute;
  Text<2> dueMonth;
  Text<2> dueDay;
  Text<2> dueYear;
  Text<1> clientMarkupCode;  // the client's `markupCode` when the estimate was opened
  Number<11> clientBudgetAmount;
  Text<1> roundToDollar;
  Text<50> jobTitleLine1;
  Text<1> markupHow;
};
static_assert(sizeof(EstimateMasterRecord) == 858);

// Values of `lineStatus`. A blank counts as added.
inline constexpr std::string_view LINE_STATUS_ADDED = "A";
inline constexpr std::string_view LINE_STATUS_CHANGED = "C";
inline constexpr std::string_view LINE_STATUS_REVISED = "R";

// Values of `howCode`.
inline constexpr std::string_view HOW_TIME = "T";
inline constexpr std::string_view HOW_SPECIAL = "M";
inline constexpr std::string_view HOW_MARKUP = "P";
inline constexpr std::string_view HOW_OTHER = "O";

// One billing category of an estimate, with the hours and amount estimated for it.
struct BillingEstimateLineRecord {
  static constexpr std::string_view FILE_NAME = "KRBILEST";

  Text<4> clientCode;
  Text<4> estimateNumber;
  Text<3> billingCategory;
  Text<3> employeeCode;  // "000" until someone is assigned
  Text<4> vendorCode;
  Hours<6> estimatedHours;
  Number<11> estimatedAmount;
  Text<1> lineStatus;
  Text<2> categoryGroup;  // "01" to "04"
  Text<1> howCode;
  Text<4> jobNumber;
  Text<2> changedMonth;
  Text<2> changedDay;
  Text<2> changedYear;
  Text<2> changedHour;
  Text<2> changedMinute;
  Text<2> changedSecond;

  // A change bears the date on which the program was started, and the time of `now`.
  void Stamp(const DateTime& today, const DateTime& now) {
    changedMonth = today.month;
    changedDay = today.day;
    changedYear = today.year;
    changedHour = now.hour;
    changedMinute = now.minute;
    changedSecond = now.second;
  }

  // As the operator knows it, as in "Estimate 0002-0006, category 100".
  std::string Name() const {
    return Concat("Estimate ", clientCode, "-", estimateNumber, ", category ", billingCategory);
  }
};
static_assert(sizeof(BillingEstimateLineRecord) == 55);

// Values of `auditAction`: a line as it was created, and before and after a change.
inline constexpr std::string_view AUDIT_KIND_ADDED = "A";
inline constexpr std::string_view AUDIT_KIND_PREVIOUS = "F";
inline constexpr std::string_view AUDIT_KIND_REVISED = "T";

// One entry of the audit trail.
struct BillingEstimateAuditRecord {
  static constexpr std::string_view FILE_NAME = "KRAUDIT2";

  Text<1> auditAction;
  BillingEstimateLineRecord line;
};
static_assert(sizeof(BillingEstimateAuditRecord) == 56);

// The comments on one revision of a line. Its stamp is that of the audit record it explains.
struct EstimateRevisionRecord {
  static constexpr std::string_view FILE_NAME = "KRREV";

  Text<4> clientCode;
  Text<4> estimateNumber;
  Text<2> categoryGroup;
  Text<3> billingCategory;
  Text<3> reservedCode;
  Text<35> rangeComments;
  Text<35> categoryComments;
  Text<2> entryMonth;
  Text<2> entryDay;
  Text<2> entryYear;
  Text<2> entryHour;
  Text<2> entryMinute;
  Text<2> entrySecond;
};
static_assert(sizeof(EstimateRevisionRecord) == 98);

// What one vendor asks for each of a vendor estimate's quantities.
struct VendorQuote {
  Text<4> vendorCode;
  Text<25> vendorName;
  std::array<Number<9>, 5> amounts;
};

// The quotes of up to three vendors for one billing category of an estimate.
struct VendorEstimateRecord {
  static constexpr std::string_view FILE_NAME = "KRVENES";

  Text<4> clientCode;
  Text<4> estimateNumber;
  Text<3> billingCategory;
  Text<44> description;
  std::array<WholeNumber<8>, 5> quantities;
  std::array<VendorQuote, 3> vendors;
  Text<1> markupEnteredAmount;
};
static_assert(sizeof(VendorEstimateRecord) == 318);

// A closed job that the operator has chosen for posting.
struct PostingPickRecord {
  static constexpr std::string_view FILE_NAME = "KRPICK";

  Text<4> clientCode;
  Text<4> jobNumber;
};
static_assert(sizeof(PostingPickRecord) == 8);

// Client and estimate number: the key of an estimate, with which the keys of its records begin.
template <class Record>
std::string KeyOf(const Record& record) {
  return Concat(record.clientCode, record.estimateNumber);
}

inline std::string KeyOf(const BillingEstimateAuditRecord& audit) { return KeyOf(audit.line); }

// Client and job number: the key of the job that a record belongs to.
template <class Record>
std::string JobKeyOf(const Record& record) {
  return Concat(record.clientCode, record.jobNumber);
}

}  // namespace estimating
