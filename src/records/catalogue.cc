#include "records/catalogue.h"

#include <algorithm>
#include <vector>

#include "records/data_files.h"

namespace estimating {
namespace {

constexpr std::string_view NOT_IN_FILE = "*** Not in file ***";

bool EstimatesOn(const SessionBlock& s) { return s.Parameters().estimateFilesFlag != '0'; }
bool EstimateLinesOn(const SessionBlock& s) { return s.Parameters().estimateFilesFlag == '1'; }
bool TraffickingOn(const SessionBlock& s) { return s.Parameters().jobTraffickingFlag != '0'; }
bool MediaOn(const SessionBlock& s) { return s.mediaPresent != 0; }
bool JobCostsOn(const SessionBlock& s) { return s.productionBillingPresent != 0; }
bool ProductionControlOn(const SessionBlock& s) {
  return JobCostsOn(s) || s.Parameters().jobTraffickingFlag == '1';
}

// Writes a file's description in terms of its record's fields.
template <class Record>
struct Describer {
  Record record;
  FileDescription description{.fileName = Record::FILE_NAME, .layout = {sizeof(Record)}};

  Describer& Key(const auto&... fields) {
    description.layout.keys.push_back({.segments = {SegmentOf(record, fields)...}});
    return *this;
  }
  Describer& DuplicateKey(const auto&... fields) {
    Key(fields...).description.layout.keys.back().allowsDuplicates = true;
    return *this;
  }
  Describer& SingleRecord() { return Key(); }
  Describer& OnlyWhen(bool (*moduleSwitch)(const SessionBlock&)) {
    description.moduleSwitch = moduleSwitch;
    return *this;
  }
  Describer& Marker(const auto& nameField, std::string_view marker) {
    description.nameField = SegmentOf(record, nameField);
    description.marker = marker;
    return *this;
  }
};

template <class Record>
FileDescription Describe(void (*describe)(Describer<Record>&, const Record&)) {
  Describer<Record> file;
  describe(file, file.record);
  return file.description;
}

std::vector<FileDescription> DescribeAllFiles() {
  return {
      Describe<EstimateMasterRecord>([](auto& file, auto& r) {
        file.Key(r.clientCode, r.estimateNumber).DuplicateKey(r.clientCode, r.jobNumber);
        file.OnlyWhen(EstimatesOn).Marker(r.jobDescription, "**Not in Estimate File**");
      }),
      Describe<BillingEstimateLineRecord>([](auto& file, auto& r) {
        file.Key(r.clientCode, r.estimateNumber, r.billingCategory);
        file.Key(r.clientCode, r.jobNumber, r.estimateNumber, r.billingCategory);
        file.Key(r.clientCode, r.estimateNumber, r.billingCategory);
        file.OnlyWhen(EstimateLinesOn);
      }),
      // A line's story stays together, each "F" right before its "T".
      Describe<BillingEstimateAuditRecord>([](auto& file, auto& r) {
        file.DuplicateKey(r.line.clientCode, r.line.estimateNumber, r.line.categoryGroup,
                          r.line.billingCategory);
      }),
      Describe<EstimateRevisionRecord>([](auto& file, auto& r) {
        file.DuplicateKey(r.clientCode, r.estimateNumber, r.categoryGroup, r.billingCategory);
      }),
      Describe<EstimatingControlRecord>([](auto& file, auto&) { file.SingleRecord(); }),
      Describe<ClassificationRecord>([](auto& file, auto& r) {
        file.Key(r.classificationCode).Marker(r.description, NOT_IN_FILE);
      }),
      Describe<EstimateAverageRecord>(
          [](auto& file, auto& r) { file.Key(r.classificationCode, r.billingCategory); }),
      // Oldest first, which the rotation of the history and the weights of its average rely on.
      Describe<EstimateHistoryRecord>([](auto& file, auto& r) {
        file.Key(r.classificationCode, r.billingCategory, r.billingYear, r.billingMonth,
                 r.billingDay, r.clientCode, r.jobNumber);
      }),
      Describe<VendorEstimateRecord>([](auto& file, auto& r) {
        file.Key(r.clientCode, r.estimateNumber, r.billingCategory);
        file.Marker(r.description, NOT_IN_FILE);
      }),
      Describe<PostingPickRecord>([](auto& file, auto& r) { file.Key(r.clientCode, r.jobNumber); }),
      Describe<ClientRecord>(
          [](auto& file, auto& r) { file.Key(r.clientCode).Marker(r.clientName, NOT_IN_FILE); }),
      Describe<JobRecord>([](auto& file, auto& r) {
        file.Key(r.clientCode, r.jobNumber).Marker(r.jobTitleLine1, "*** Not in Job file ***");
      }),
      Describe<EmployeeRecord>([](auto& file, auto& r) {
        file.Key(r.employeeCode).Marker(r.employeeName, "* Not in Employee file *");
        file.description.unassignedKey = UNASSIGNED_EMPLOYEE;
        file.description.unassignedMarker = "* Not Assigned  *";
      }),
      Describe<BillingCategoryRecord>([](auto& file, auto& r) {
        file.Key(r.categoryCode).Marker(r.categoryName, "** Not a billing category");
      }),
      // Each key ends with the codes that its kind of rate leaves blank, which makes it unique.
      Describe<BillingRateRecord>([](auto& file, auto& r) {
        file.Key(r.rateKeyType, r.clientCode, r.employeeCode, r.jobNumber, r.billingCategory);
        file.Key(r.rateKeyType, r.clientCode, r.jobNumber, r.employeeCode, r.billingCategory);
        file.Key(r.rateKeyType, r.clientCode, r.billingCategory, r.jobNumber, r.employeeCode);
        file.Key(r.rateKeyType, r.clientCode, r.jobNumber, r.billingCategory, r.employeeCode);
      }),
      Describe<JobTicketRecord>(
          [](auto& file, auto& r) { file.Key(r.clientCode, r.jobNumber).OnlyWhen(TraffickingOn); }),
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
        file.DuplicateKey(r.clientCode, r.jobNumber, r.billingCategory, r.costType);
        file.OnlyWhen(JobCostsOn);
      }),
      Describe<TaxTableRecord>([](auto& file, auto& r) { file.Key(r.taxCode); }),
      Describe<FileDictionaryRecord>([](auto& file, auto& r) {
        file.Key(r.dataFileName).Marker(r.dataFileName, NOT_IN_FILE);
      }),
      Describe<JobTaskRecord>([](auto& file, auto& r) {
        file.Key(r.clientCode, r.jobNumber, r.taskCode).OnlyWhen(TraffickingOn);
      }),
      Describe<TraffickingControlRecord>([](auto& file, auto& r) {
        file.Key(r.controlKey).OnlyWhen(TraffickingOn).description.fixedKey = "X";
      }),
  };
}

}  // namespace

std::span<const FileDescription> Catalogue() {
  static const std::vector<FileDescription> files = DescribeAllFiles();
  return files;
}

const FileDescription& DescriptionOf(std::string_view fileName) {
  const std::span<const FileDescription> files = Catalogue();
  const auto file = std::ranges::find(files, fileName, &FileDescription::fileName);
  if (file == files.end()) throw Error(ERR_INTERNAL, Concat("There is no file ", fileName, "."));
  return *file;
}

void CreateAllFiles(RecordManager& manager) {
  manager.CreateStore();
  Transaction transaction(manager);
  for (const FileDescription& file : Catalogue()) manager.CreateFile(file.fileName, file.layout);
  DataFile<FileDictionaryRecord>(manager).Add({
      .dataFileName = PostingPickRecord::FILE_NAME,
      .dataRecordLength = "8",
      .headerFlag = "Y",
      .description = "Jobs chosen for posting",
      .keyDefinitions = {"1", "1", "8"},
  });
  transaction.Commit();
}

}  // namespace estimating
