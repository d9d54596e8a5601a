/*
 * Describes the data files by record layout, keys, number fields and the switch of the module they
 * belong to, and creates them from that list. Describe hands each lambda a blank record and a
 * Describer, which works out positions from where the named fields lie in that record, so no
 * offset is typed by hand. Catalogue builds the list on first use and keeps it; DescriptionOf
 * searches it and CreateAllFiles walks it. The order of the calls for keys matters, because a
 * key's number is its place in the list.
 */
#include "records/catalogue.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "records/data_files.h"

namespace estimating {
namespace {

constexpr std::string_view NOT_IN_FILE = "*** Not in file ***";

// The flag has more than two states: '0' turns the estimates off, '1' turns on both estimates and
// their lines, and any other value gives estimates without lines.
bool EstimatesOn(const SessionBlock& s) { return s.Parameters().estimateFilesFlag != '0'; }
bool EstimateLinesOn(const SessionBlock& s) { return s.Parameters().estimateFilesFlag == '1'; }
bool TraffickingOn(const SessionBlock& s) { return s.Parameters().jobTraffickingFlag != '0'; }
bool MediaOn(const SessionBlock& s) { return s.mediaPresent != 0; }
bool JobCostsOn(const SessionBlock& s) { return s.productionBillingPresent != 0; }
// Either module is enough. But trafficking counts here only with flag '1', whereas TraffickingOn
// accepts anything except '0'.
bool ProductionControlOn(const SessionBlock& s) {
  return JobCostsOn(s) || s.Parameters().jobTraffickingFlag == '1';
}

// A field that holds a number, with its name. Only a field of a number's type is one, and its type
// says how many decimals it carries.
struct NamedNumber {
  // Not explicit, so that a braced pair of name and field converts by itself in the lists below. A
  // Text field does not match the parameter, and listing one fails to compile.
  template <int WIDTH, class KIND>
  NamedNumber(std::string name, const DecimalText<WIDTH, KIND>& field)
      : name(std::move(name)), bytes(field.View()), places(PLACES_OF<KIND>) {}

  std::string name;
  // Points into the record that the field belongs to. AddNumbers uses its address and length, not
  // its content, so that record must still exist when the list is handled.
  std::string_view bytes;
  Places places;
};

// A number field, named after its member of `layout`.
#define NUMBER(layout, member) NamedNumber(#member, (layout).member)

// Writes a file's description in terms of its record's fields.
template <class Record>
struct Describer {
  // A blank specimen, there to be measured. The fields given to the methods below must be members
  // of this very object, since a copy would lie at other addresses.
  Record record;
  FileDescription description{.fileName = Record::FILE_NAME, .layout = {sizeof(Record)}};

  Describer& Numbers(std::initializer_list<NamedNumber> fields) {
    return AddNumbers(RecordText(record), {}, "", fields);
  }
  // Rates that keep all of their decimals, which are not worked out but typed or loaded.
  Describer& Rates(std::initializer_list<NamedNumber> fields) {
    // Numbers has just appended these fields, so they are the last ones in the list. Only their
    // places are then replaced; numbers added earlier keep those of their type.
    Numbers(fields);
    for (NumberField& rate : std::span(description.numbers).last(fields.size())) {
      rate.places = Places::RATE;
    }
    return *this;
  }
  // The fields of `overlay`, a view of `record.overlay` that records with one of `kinds` in
  // `kindField` have.
  template <class Overlay>
  Describer& OverlayNumbers(const Overlay& overlay, const Text<1>& kindField,
                            std::string_view kinds, std::initializer_list<NamedNumber> fields) {
    // The overlay is an object of its own, so positions are measured within it and then moved by
    // where `record.overlay` begins. In a billing category that is byte 85, counted from 0, and
    // categoryRate2 lies 6 bytes into CategoryRates, which makes it byte 91 of the record.
    return AddNumbers(RecordText(overlay), SegmentOf(record, kindField), kinds, fields,
                      SegmentOf(record, record.overlay).offset);
  }

  Describer& Key(const auto&... fields) {
    // Segments keep the order of the arguments, and the key is appended after those already there.
    // The first call makes key 0, the next key 1, so swapping two calls renumbers the keys for
    // whoever searches by number.
    description.layout.keys.push_back({.segments = {SegmentOf(record, fields)...}});
    return *this;
  }
  Describer& DuplicateKey(const auto&... fields) {
    // Key has just appended the new key, so back() is that one and earlier keys stay unique.
    Key(fields...).description.layout.keys.back().allowsDuplicates = true;
    return *this;
  }
  // A key without segments is the same for every record, and it is not marked as allowing
  // duplicates, so the file has room for one record.
  Describer& SingleRecord() { return Key(); }
  Describer& OnlyWhen(bool (*moduleSwitch)(const SessionBlock&)) {
    description.moduleSwitch = moduleSwitch;
    return *this;
  }
  // Names the field that describes a record to the reader, with the text that stands for a record
  // not on file. The text should fit the field: the category marker fills all 25 characters of
  // categoryName.
  Describer& Marker(const auto& nameField, std::string_view marker) {
    description.nameField = SegmentOf(record, nameField);
    description.marker = marker;
    return *this;
  }

 private:
  // `fields` lie within `layout`, which begins at `offset` in the record.
  Describer& AddNumbers(std::string_view layout, Segment kindField, std::string_view kinds,
                        std::initializer_list<NamedNumber> fields, size_t offset = 0) {
    for (const NamedNumber& field : fields) {
      // The distance between two addresses, which has a meaning only while the field lies inside
      // `layout`.
      const auto start = static_cast<size_t>(field.bytes.data() - layout.data());
      // An empty `kinds` with an empty `kindField` marks a number that records of every kind have;
      // overlay numbers carry the kinds for which their bytes are a number.
      description.numbers.push_back({.name = field.name,
                                     .field = {offset + start, field.bytes.size()},
                                     .places = field.places,
                                     .kindField = kindField,
                                     .kinds = kinds});
    }
    return *this;
  }
};

template <class Record>
FileDescription Describe(void (*describe)(Describer<Record>&, const Record&)) {
  Describer<Record> file;
  // The lambda gets the record twice, inside `file` and as `r`. Both are the same object, which is
  // what makes the addresses of `r`'s fields measurable. The lambdas capture nothing, or they
  // would not convert to the function pointer.
  describe(file, file.record);
  return file.description;
}

std::vector<FileDescription> DescribeAllFiles() {
  return {
      Describe<EstimateMasterRecord>([](auto& file, auto& r) {
        // An estimate number is unique within its client, but one job may have several estimates,
        // so the second key allows duplicates.
        file.Key(r.clientCode, r.estimateNumber).DuplicateKey(r.clientCode, r.jobNumber);
        file.OnlyWhen(EstimatesOn).Marker(r.jobDescription, "**Not in Estimate File**");
        file.Numbers({NUMBER(r, markupPercent), NUMBER(r, fixedHourlyRate), NUMBER(r, mediaAmount1),
                      NUMBER(r, mediaAmount2), NUMBER(r, clientBudgetAmount)});
      }),
      Describe<BillingEstimateLineRecord>([](auto& file, auto& r) {
        // Unique, so an estimate has at most one line for a billing category.
        file.Key(r.clientCode, r.estimateNumber, r.billingCategory);
        file.Key(r.clientCode, r.jobNumber, r.estimateNumber, r.billingCategory);
        file.Key(r.clientCode, r.estimateNumber, r.billingCategory);
        file.OnlyWhen(EstimateLinesOn);
        file.Numbers({NUMBER(r, estimatedHours), NUMBER(r, estimatedAmount)});
      }),
      // A line's story stays together, each "F" right before its "T".
      Describe<BillingEstimateAuditRecord>([](auto& file, auto& r) {
        // The group stands before the category, which keeps a group's lines together; the
        // verification report relies on this to print each caption once. Duplicates are allowed
        // because one line can have many audit records.
        file.DuplicateKey(r.line.clientCode, r.line.estimateNumber, r.line.categoryGroup,
                          r.line.billingCategory);
        file.Numbers({NUMBER(r.line, estimatedHours), NUMBER(r.line, estimatedAmount)});
      }),
      Describe<EstimateRevisionRecord>([](auto& file, auto& r) {
        file.DuplicateKey(r.clientCode, r.estimateNumber, r.categoryGroup, r.billingCategory);
      }),
      Describe<EstimatingControlRecord>([](auto& file, auto& r) {
        file.SingleRecord().Numbers({NUMBER(r, averageTimeRounding)});
      }),
      Describe<ClassificationRecord>([](auto& file, auto& r) {
        file.Key(r.classificationCode).Marker(r.description, NOT_IN_FILE);
      }),
      Describe<EstimateAverageRecord>([](auto& file, auto& r) {
        file.Key(r.classificationCode, r.billingCategory);
        file.Numbers({NUMBER(r, weightedHours), NUMBER(r, weightedAmount), NUMBER(r, lastHours),
                      NUMBER(r, lastAmount), NUMBER(r, lowAmount), NUMBER(r, highAmount)});
      }),
      // Oldest first, which the rotation of the history and the weights of its average rely on.
      Describe<EstimateHistoryRecord>([](auto& file, auto& r) {
        // Year, month and day come in this order so that comparing the key from left to right
        // compares dates. Client and job at the end tell apart the entries of one day.
        file.Key(r.classificationCode, r.billingCategory, r.billingYear, r.billingMonth,
                 r.billingDay, r.clientCode, r.jobNumber);
        file.Numbers({NUMBER(r, hours), NUMBER(r, amount)});
      }),
      Describe<VendorEstimateRecord>([](auto& file, auto& r) {
        file.Key(r.clientCode, r.estimateNumber, r.billingCategory);
        file.Marker(r.description, NOT_IN_FILE);
        // Array elements are named by hand, because NUMBER would turn the whole expression, index
        // included, into the name. Names count from 1: vendor index 1 with quantity index 2
        // becomes "vendor2Amount3".
        for (size_t quantity = 0; quantity < r.quantities.size(); ++quantity) {
          file.Numbers(
              {{Concat("quantity", std::to_string(quantity + 1)), r.quantities[quantity]}});
        }
        for (size_t vendor = 0; vendor < r.vendors.size(); ++vendor) {
          for (size_t quantity = 0; quantity < r.quantities.size(); ++quantity) {
            file.Numbers({{Concat("vendor", std::to_string(vendor + 1), "Amount",
                                  std::to_string(quantity + 1)),
                           r.vendors[vendor].amounts[quantity]}});
          }
        }
      }),
      Describe<PostingPickRecord>([](auto& file, auto& r) { file.Key(r.clientCode, r.jobNumber); }),
      Describe<ClientRecord>([](auto& file, auto& r) {
        file.Key(r.clientCode).Marker(r.clientName, NOT_IN_FILE);
        file.Numbers({NUMBER(r, fixedHourlyRate), NUMBER(r, markupPercent)});
      }),
      Describe<JobRecord>([](auto& file, auto& r) {
        file.Key(r.clientCode, r.jobNumber).Marker(r.jobTitleLine1, "*** Not in Job file ***");
        file.Numbers({NUMBER(r, markupPercent), NUMBER(r, fixedHourlyRate)});
      }),
      Describe<EmployeeRecord>([](auto& file, auto& r) {
        file.Key(r.employeeCode).Marker(r.employeeName, "* Not in Employee file *");
        // Set directly on the description, as Describer has no method for it. The code for "not
        // assigned" thereby gets a different text from a code that is missing.
        file.description.unassignedKey = UNASSIGNED_EMPLOYEE;
        file.description.unassignedMarker = "* Not Assigned  *";
        file.Numbers({NUMBER(r, rate1), NUMBER(r, rate2), NUMBER(r, rate3)});
      }),
      Describe<BillingCategoryRecord>([](auto& file, auto& r) {
        file.Key(r.categoryCode).Marker(r.categoryName, "** Not a billing category");
        // Only measured, like the record itself. The rates and the markup share the same 51 bytes,
        // so each list is tied to its own kind; otherwise a kind "3" record's markup bytes would
        // be taken for rates.
        const CategoryRates rates;
        file.OverlayNumbers(rates, r.categoryKind, KIND_WITH_RATES,
                            {NUMBER(rates, categoryRate1), NUMBER(rates, categoryRate2),
                             NUMBER(rates, categoryRate3)});
        const CategoryMarkup markup;
        file.OverlayNumbers(markup, r.categoryKind, KIND_WITH_MARKUP,
                            {NUMBER(markup, categoryMarkupRate)});
      }),
      // Each key ends with the codes that its kind of rate leaves blank, which makes it unique.
      Describe<BillingRateRecord>([](auto& file, auto& r) {
        file.Key(r.rateKeyType, r.clientCode, r.employeeCode, r.jobNumber, r.billingCategory);
        file.Key(r.rateKeyType, r.clientCode, r.jobNumber, r.employeeCode, r.billingCategory);
        file.Key(r.rateKeyType, r.clientCode, r.billingCategory, r.jobNumber, r.employeeCode);
        file.Key(r.rateKeyType, r.clientCode, r.jobNumber, r.billingCategory, r.employeeCode);
        file.Numbers(
            {NUMBER(r, markupPercent), NUMBER(r, rate1), NUMBER(r, rate2), NUMBER(r, rate3)});
      }),
      Describe<JobTicketRecord>([](auto& file, auto& r) {
        file.Key(r.clientCode, r.jobNumber).OnlyWhen(TraffickingOn);
        file.Numbers({NUMBER(r, budgetAmount)});
      }),
      Describe<MediaTypeRecord>([](auto& file, auto& r) {
        file.Key(r.clientCode, r.mediaType).OnlyWhen(MediaOn);
        file.Marker(r.description, "*** Not in media type file ***");
      }),
      Describe<CampaignRecord>([](auto& file, auto& r) { file.Key(r.clientCode, r.campaignCode); }),
      Describe<VendorRecord>(
          [](auto& file, auto& r) { file.Key(r.vendorCode).Marker(r.vendorName, NOT_IN_FILE); }),
      Describe<ProductionControlRecord>(
          [](auto& file, auto&) { file.SingleRecord().OnlyWhen(ProductionControlOn); }),
      Describe<JobCostRecord>([](auto& file, auto& r) {
        // A job's category can have many costs of one type, so this key has to allow duplicates.
        file.DuplicateKey(r.clientCode, r.jobNumber, r.billingCategory, r.costType);
        file.OnlyWhen(JobCostsOn);
        const TimeCost time;
        file.OverlayNumbers(time, r.costType, "1",
                            {NUMBER(time, timeHours), NUMBER(time, timeAmount)});
        const Type2Cost type2;
        file.OverlayNumbers(type2, r.costType, "2", {NUMBER(type2, type2Amount)});
        const PurchaseCost purchase;
        file.OverlayNumbers(purchase, r.costType, "3",
                            {NUMBER(purchase, purchaseAmount), NUMBER(purchase, purchaseMarkup)});
        // The four cost types share one overlay of 155 bytes but put their amounts at different
        // places, so each type lists its own numbers.
        const Type6Cost billed;
        file.OverlayNumbers(billed, r.costType, "6",
                            {NUMBER(billed, type6Amount), NUMBER(billed, type6Hours),
                             NUMBER(billed, type6AlternateAmount), NUMBER(billed, type6SecondHours),
                             NUMBER(billed, type6SecondAmount)});
      }),
      Describe<TaxTableRecord>(
          [](auto& file, auto& r) { file.Key(r.taxCode).Rates({NUMBER(r, percent)}); }),
      Describe<FileDictionaryRecord>([](auto& file, auto& r) {
        file.Key(r.dataFileName).Marker(r.dataFileName, NOT_IN_FILE);
        file.Numbers({NUMBER(r, dataRecordLength)});
        for (size_t number = 0; number < r.keyDefinitions.size(); ++number) {
          file.Numbers({{Concat("keyDefinitions number ", std::to_string(number + 1)),
                         r.keyDefinitions[number]}});
        }
      }),
      Describe<JobTaskRecord>([](auto& file, auto& r) {
        file.Key(r.clientCode, r.jobNumber, r.taskCode).OnlyWhen(TraffickingOn);
        file.Numbers({NUMBER(r, hours), NUMBER(r, amount)});
      }),
      Describe<TraffickingControlRecord>([](auto& file, auto& r) {
        // Unlike a SingleRecord file, this one has a real key field, and its value is fixed here.
        file.Key(r.controlKey).OnlyWhen(TraffickingOn).description.fixedKey = "X";
      }),
  };
}

#undef NUMBER

}  // namespace

std::span<const FileDescription> Catalogue() {
  // Built on the first call and kept until the program ends, so the spans and references handed
  // out stay valid. The language also ensures that it is built just once if several threads call
  // together.
  static const std::vector<FileDescription> files = DescribeAllFiles();
  return files;
}

const FileDescription& DescriptionOf(std::string_view fileName) {
  const std::span<const FileDescription> files = Catalogue();
  const auto file = std::ranges::find(files, fileName, &FileDescription::fileName);
  // An unknown name is an error of the program, not of its data, so it throws and callers need not
  // test the result.
  if (file == files.end()) throw Error(ERR_INTERNAL, Concat("There is no file ", fileName, "."));
  return *file;
}

void CreateAllFiles(RecordManager& manager) {
  manager.CreateStore();
  Transaction transaction(manager);
  // Creates every file of the catalogue without asking its module switch, so files of modules that
  // are off exist too.
  for (const FileDescription& file : Catalogue()) manager.CreateFile(file.fileName, file.layout);
  // Has to follow the loop, which creates the dictionary file that this record goes into. The
  // length is typed as text and not taken from PostingPickRecord, so a change to that layout must
  // be repeated here.
  DataFile<FileDictionaryRecord>(manager).Add({
      .dataFileName = PostingPickRecord::FILE_NAME,
      .dataRecordLength = "8",
      .headerFlag = "Y",
      .description = "Jobs chosen for posting",
      .keyDefinitions = {"1", "1", "8"},
  });
  // Comes last, so that the files and the dictionary record are committed together and not before
  // all of them have succeeded.
  transaction.Commit();
}

}  // namespace estimating
