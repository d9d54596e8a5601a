/*
 * Builds a table from file name to the CSV columns of its records and hands out views of it. Each
 * Describe overload lists the fields of a default-made record, so that places come from the
 * record's own layout and not from written offsets. Where a kind decides what the rest of a record
 * holds, AddOverlay shifts the overlay's columns to their place in the whole record and marks them
 * with their kinds. WithNumbersOf then checks each column against the catalogue and links the
 * number columns to it. The whole table is made at the first call of ColumnsOf and stays unchanged
 * after that.
 */
#include "suite/data_tools/sibling_columns.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "records/catalogue.h"
#include "records/data_files.h"

namespace estimating::data_tools {
namespace {

using enum Format;
using Columns = std::vector<Column>;

// A column is named after its field in the record `r`.
#define COLUMN(member, ...) \
  Column { #member, SegmentOf(r, r.member), __VA_ARGS__ }
// Stands as the last argument of COLUMN, so that the lists say in a word which columns differ. A
// column without it keeps the default of Column.
constexpr bool OPTIONAL = true;

// Adds the columns of an overlay, which records of the `kinds` have. The kind's own column comes
// first.
template <class Record>
void AddOverlay(Columns& columns, const Record& record, const Text<1>& kindField,
                std::string_view kinds, const Columns& overlay) {
  // The kind's column is found by its bytes, not by its name. It must already be in `columns`,
  // because the result of the search is used without a test.
  const Segment kindSegment = SegmentOf(record, kindField);
  const std::string_view kindName = std::ranges::find(columns, kindSegment, &Column::field)->name;
  const Segment overlaySegment = SegmentOf(record, record.overlay);
  // Each column is copied, since its offset still counts from the start of the overlay. If an
  // overlay began at byte 20, its field at offset 3 would become offset 23 of the record.
  for (Column column : overlay) {
    column.field.offset += overlaySegment.offset;
    column.kindField = kindSegment;
    column.kindName = kindName;
    column.kinds = kinds;
    // The overlay's whole extent is kept beside the column's own bytes, and is the same for all
    // columns of one call.
    column.overlay = overlaySegment;
    columns.push_back(column);
  }
}

// The parameter must be called `r` here and in the other overloads, because COLUMN refers to it by
// that name.
Columns Describe(const ClientRecord& r) {
  return {
      COLUMN(clientCode, FILLED_CODE),       COLUMN(clientName, TEXT),
      COLUMN(accountExecutive, FILLED_CODE), COLUMN(recalculateHow, CODE),
      COLUMN(fixedHourlyRate, NUMBER),       COLUMN(markupPercent, NUMBER),
      COLUMN(nextJobNumber, DIGITS),         COLUMN(markupCode, CODE),
      COLUMN(nextEstimateNumber, DIGITS),    COLUMN(markupHow, CODE),
      COLUMN(clientTaxFlags, FLAGS),
  };
}

Columns Describe(const JobRecord& r) {
  return {
      COLUMN(clientCode, FILLED_CODE),
      COLUMN(jobNumber, DIGITS),
      COLUMN(accountExecutive, FILLED_CODE),
      COLUMN(jobDescription, TEXT),
      COLUMN(jobTitleLine1, TEXT),
      COLUMN(jobTitleLine2, TEXT),
      COLUMN(markupPercent, NUMBER),
      COLUMN(recalculateHow, CODE),
      COLUMN(fixedHourlyRate, NUMBER),
      COLUMN(openedMonth, DIGITS),
      COLUMN(openedDay, DIGITS),
      COLUMN(openedYear, DIGITS),
      COLUMN(jobStatus, CODE),
      COLUMN(changedMonth, DIGITS),
      COLUMN(changedDay, DIGITS),
      COLUMN(changedYear, DIGITS),
      COLUMN(changedHour, DIGITS),
      COLUMN(changedMinute, DIGITS),
      COLUMN(markupHow, CODE),
      COLUMN(jobTaxFlags, FLAGS),
  };
}

Columns Describe(const EmployeeRecord& r) {
  return {
      COLUMN(employeeCode, FILLED_CODE),
      COLUMN(employeeName, TEXT),
      COLUMN(rate1, NUMBER),
      COLUMN(rate2, NUMBER),
      COLUMN(rate3, NUMBER),
  };
}

Columns Describe(const VendorRecord& r) {
  return {
      COLUMN(vendorCode, CODE),
      COLUMN(vendorName, TEXT),
  };
}

Columns Describe(const MediaTypeRecord& r) {
  return {
      COLUMN(clientCode, FILLED_CODE),
      COLUMN(mediaType, CODE),
      COLUMN(description, TEXT),
  };
}

Columns Describe(const CampaignRecord& r) {
  return {
      COLUMN(clientCode, FILLED_CODE),
      COLUMN(campaignCode, CODE),
      COLUMN(description, TEXT),
  };
}

// Describes an overlay alone. Its offsets mean nothing for the file until AddOverlay has moved
// them.
Columns Describe(const CategoryRates& r) {
  return {
      COLUMN(categoryRate1, NUMBER),
      COLUMN(categoryRate2, NUMBER),
      COLUMN(categoryRate3, NUMBER),
  };
}

Columns Describe(const CategoryMarkup& r) {
  return {
      COLUMN(categoryMarkupRate, NUMBER),
      COLUMN(markupTaxFlags, FLAGS),
  };
}

// The common columns are listed first, since AddOverlay looks categoryKind up among them.
Columns Describe(const BillingCategoryRecord& r) {
  Columns columns = {
      COLUMN(categoryCode, DIGITS),
      COLUMN(categoryName, TEXT),
      COLUMN(categoryTaxFlags, FLAGS),
      COLUMN(categoryKind, CODE),
  };
  // Both overlays lie over the same bytes of the record, and only the kind tells which set of
  // columns applies. A category of a kind other than 1 or 3 has just the four columns above.
  AddOverlay(columns, r, r.categoryKind, "1", Describe(CategoryRates()));
  AddOverlay(columns, r, r.categoryKind, "3", Describe(CategoryMarkup()));
  return columns;
}

Columns Describe(const BillingRateRecord& r) {
  return {
      COLUMN(rateKeyType, CODE),
      COLUMN(clientCode, FILLED_CODE),
      COLUMN(jobNumber, DIGITS, OPTIONAL),
      COLUMN(employeeCode, FILLED_CODE, OPTIONAL),
      COLUMN(billingCategory, DIGITS, OPTIONAL),
      COLUMN(markupPercent, NUMBER),
      COLUMN(rate1, NUMBER),
      COLUMN(rate2, NUMBER),
      COLUMN(rate3, NUMBER),
  };
}

// The limits are DIGITS and not NUMBER, so WithNumbersOf demands that the catalogue does not list
// these bytes as numbers.
Columns Describe(const ProductionControlRecord& r) {
  return {
      COLUMN(categoryLimit0, DIGITS),  COLUMN(categoryLimit1, DIGITS),
      COLUMN(categoryLimit2, DIGITS),  COLUMN(categoryLimit3, DIGITS),
      COLUMN(categoryLimit4, DIGITS),  COLUMN(categoryLimit5, DIGITS),
      COLUMN(categoryLimit6, DIGITS),  COLUMN(categoryLimit7, DIGITS),
      COLUMN(categoryLimit8, DIGITS),  COLUMN(categoryLimit9, DIGITS),
      COLUMN(categoryLimit10, DIGITS),
  };
}

// Types 1, 2 and 3 all begin with the date.
Columns DescribeCostDate(const TimeCost& r) {
  // The offsets are taken from TimeCost but serve types 2 and 3 as well, so the date must keep its
  // place in all three overlays.
  return {
      COLUMN(costYear, DIGITS),
      COLUMN(costMonth, DIGITS),
      COLUMN(costDay, DIGITS),
  };
}

Columns Describe(const TimeCost& r) {
  return {
      COLUMN(timeHours, NUMBER),
      COLUMN(timeAmount, NUMBER),
  };
}

Columns Describe(const Type2Cost& r) {
  return {
      COLUMN(type2Amount, NUMBER),
  };
}

Columns Describe(const PurchaseCost& r) {
  return {
      COLUMN(purchaseAmount, NUMBER),
      COLUMN(purchaseMarkup, NUMBER),
  };
}

// This type has a date of its own behind its first three numbers, which is why it does not share
// DescribeCostDate.
Columns Describe(const Type6Cost& r) {
  return {
      COLUMN(type6Amount, NUMBER),          COLUMN(type6Hours, NUMBER),
      COLUMN(type6AlternateAmount, NUMBER), COLUMN(type6Year, DIGITS),
      COLUMN(type6Month, DIGITS),           COLUMN(type6Day, DIGITS),
      COLUMN(type6SecondHours, NUMBER),     COLUMN(type6SecondAmount, NUMBER),
  };
}

Columns Describe(const JobCostRecord& r) {
  Columns columns = {
      COLUMN(clientCode, FILLED_CODE), COLUMN(jobNumber, DIGITS), COLUMN(billingCategory, DIGITS),
      COLUMN(costType, CODE),          COLUMN(costStatus, CODE),
  };
  // The kinds are a set of characters: a cost of type 1, 2 or 3 has the date. The date goes in
  // before the rest of each overlay, to keep the order of the record.
  AddOverlay(columns, r, r.costType, "123", DescribeCostDate(TimeCost()));
  // The kinds must be spelled as in the catalogue, because WithNumbersOf compares the strings
  // whole. An amount added here under "123" would not match a number that the catalogue gives to
  // "1". A type other than 1, 2, 3 and 6 has only the five common columns.
  AddOverlay(columns, r, r.costType, "1", Describe(TimeCost()));
  AddOverlay(columns, r, r.costType, "2", Describe(Type2Cost()));
  AddOverlay(columns, r, r.costType, "3", Describe(PurchaseCost()));
  AddOverlay(columns, r, r.costType, "6", Describe(Type6Cost()));
  return columns;
}

Columns Describe(const TaxTableRecord& r) {
  return {
      COLUMN(taxCode, CODE),
      COLUMN(description, TEXT),
      COLUMN(percent, NUMBER),
      COLUMN(codeLetters, FLAGS),
  };
}

Columns Describe(const JobTicketRecord& r) {
  return {
      COLUMN(clientCode, FILLED_CODE), COLUMN(jobNumber, DIGITS), COLUMN(dueMonth, DIGITS),
      COLUMN(dueDay, DIGITS),          COLUMN(dueYear, DIGITS),   COLUMN(budgetAmount, NUMBER),
  };
}

// The employee's code has the format TASK_EMPLOYEE here, whereas the employee and billing rate
// records use FILLED_CODE for theirs.
Columns Describe(const JobTaskRecord& r) {
  return {
      COLUMN(clientCode, FILLED_CODE),
      COLUMN(jobNumber, DIGITS),
      COLUMN(taskCode, DIGITS),
      COLUMN(dueMonth, DIGITS),
      COLUMN(dueDay, DIGITS),
      COLUMN(dueYear, DIGITS),
      COLUMN(employeeCode, TASK_EMPLOYEE),
      COLUMN(taskStatus, CODE),
      COLUMN(postedMonth, DIGITS),
      COLUMN(postedDay, DIGITS),
      COLUMN(postedYear, DIGITS),
      COLUMN(postedHour, DIGITS),
      COLUMN(postedMinute, DIGITS),
      COLUMN(hours, NUMBER),
      COLUMN(amount, NUMBER),
  };
}

Columns Describe(const TraffickingControlRecord& r) {
  return {
      COLUMN(defaultTaskStatus, CODE),
      COLUMN(controlKey, CODE, OPTIONAL),
  };
}

Columns Describe(const FileDictionaryRecord& r) {
  return {
      COLUMN(dataFileName, CODE), COLUMN(dataRecordLength, NUMBER), COLUMN(headerFlag, CODE),
      COLUMN(description, TEXT),  COLUMN(keyDefinitions, TEXT),
  };
}

#undef COLUMN

// A number column is stored by the rule of its field, which the catalogue describes once for both
// forms of a file: so the two can never judge one field apart.
Columns WithNumbersOf(const FileDescription& file, Columns columns) {
  // `columns` came by value, so the links are set in this function's own copy, which is then
  // returned.
  for (Column& column : columns) {
    // Overlays of two kinds may have numbers in the same bytes.
    const auto number = std::ranges::find_if(file.numbers, [&](const NumberField& number) {
      // The same bytes are not enough for a match; the kinds must be equal too. Otherwise a type 1
      // amount could be linked to the number of another type in that place.
      return number.field == column.field && number.kinds == column.kinds;
    });
    // Bytes that the catalogue does not list must not be a NUMBER column, and bytes that it lists
    // must be one of the same name. Thus `rate1` declared as DIGITS fails, and so does a field
    // renamed in one of the two places only.
    const bool agree = number == file.numbers.end()
                           ? column.format != NUMBER
                           : column.format == NUMBER && number->name == column.name;
    // A mismatch is a mistake in the program, not in the data, hence the logic_error. All files
    // are described together, so it shows at the first request for any of them.
    if (!agree) {
      throw std::logic_error(Concat("The column ", column.name, " of ", file.fileName,
                                    " does not match the description of its field."));
    }
    // The column points into the catalogue's own list, which must therefore stay in place as long
    // as the columns are used.
    if (column.format == NUMBER) column.number = &*number;
  }
  return columns;
}

template <class... Records>
std::map<std::string_view, Columns> DescribeFiles() {
  // Makes one entry for each record type in the pack. The record is a temporary that serves only
  // to measure the layout.
  return {{Records::FILE_NAME,
           WithNumbersOf(DescriptionOf(Records::FILE_NAME), Describe(Records()))}...};
}

}  // namespace

std::span<const Column> ColumnsOf(std::string_view fileName) {
  // Being static, the table is built once, and the spans returned from it stay valid until the
  // program ends. If building it raises, nothing is kept and the next call tries again.
  static const auto files =
      DescribeFiles<ClientRecord, JobRecord, EmployeeRecord, VendorRecord, MediaTypeRecord,
                    CampaignRecord, BillingCategoryRecord, BillingRateRecord,
                    ProductionControlRecord, JobCostRecord, TaxTableRecord, JobTicketRecord,
                    JobTaskRecord, TraffickingControlRecord, FileDictionaryRecord>();
  const auto file = files.find(fileName);
  if (file == files.end()) {
    throw std::runtime_error(
        Concat(fileName, " is one of the module's own files, which have no CSV form."));
  }
  return file->second;
}

}  // namespace estimating::data_tools
