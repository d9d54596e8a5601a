// A program's data files. Each is opened when it is first read or written.
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "frame/session.h"
#include "records/agency_records.h"
#include "records/billing_records.h"
#include "records/classification_records.h"
#include "records/control_record.h"
#include "records/data_file.h"
#include "records/estimate_records.h"
#include "records/file_dictionary.h"
#include "records/traffic_records.h"
#include "store/record_manager.h"

namespace estimating {

class DataFiles {
 public:
  // `session` says which files are switched off.
  DataFiles(RecordManager& manager, const SessionBlock& session)
      : manager_(manager), session_(session) {}

  // Connects to the store, so that a missing or damaged one is found before any work is done.
  void Initialize();

  // The instances and their buffers stay, and open again when used.
  void CloseAllFiles();

  // For a Transaction or a Snapshot.
  RecordManager& Manager() { return manager_; }

  // The one instance of a record's file. Handing it out touches nothing.
  template <class Record>
  DataFile<Record>& Access() {
    std::unique_ptr<RecordFile>& file = files_[Record::FILE_NAME];
    if (!file) {
      const bool inUse = DescriptionOf(Record::FILE_NAME).IsInUse(session_);
      file = std::make_unique<DataFile<Record>>(manager_, inUse);
    }
    return static_cast<DataFile<Record>&>(*file);
  }

  auto& AccessEstimateMasterFile() { return Access<EstimateMasterRecord>(); }
  auto& AccessBillingEstimateLineFile() { return Access<BillingEstimateLineRecord>(); }
  auto& AccessBillingEstimateAuditFile() { return Access<BillingEstimateAuditRecord>(); }
  auto& AccessEstimateRevisionFile() { return Access<EstimateRevisionRecord>(); }
  auto& AccessEstimatingControlFile() { return Access<EstimatingControlRecord>(); }
  auto& AccessClassificationFile() { return Access<ClassificationRecord>(); }
  auto& AccessEstimateAverageFile() { return Access<EstimateAverageRecord>(); }
  auto& AccessEstimateHistoryFile() { return Access<EstimateHistoryRecord>(); }
  auto& AccessVendorEstimateFile() { return Access<VendorEstimateRecord>(); }
  auto& AccessPostingPickFile() { return Access<PostingPickRecord>(); }
  auto& AccessClientFile() { return Access<ClientRecord>(); }
  auto& AccessJobFile() { return Access<JobRecord>(); }
  auto& AccessEmployeeFile() { return Access<EmployeeRecord>(); }
  auto& AccessBillingCategoryFile() { return Access<BillingCategoryRecord>(); }
  auto& AccessBillingRateFile() { return Access<BillingRateRecord>(); }
  auto& AccessJobTicketFile() { return Access<JobTicketRecord>(); }
  auto& AccessMediaTypeFile() { return Access<MediaTypeRecord>(); }
  auto& AccessCampaignFile() { return Access<CampaignRecord>(); }
  auto& AccessVendorFile() { return Access<VendorRecord>(); }
  auto& AccessProductionControlFile() { return Access<ProductionControlRecord>(); }
  auto& AccessJobCostFile() { return Access<JobCostRecord>(); }
  auto& AccessTaxTableFile() { return Access<TaxTableRecord>(); }
  auto& AccessFileDictionaryFile() { return Access<FileDictionaryRecord>(); }
  auto& AccessJobTaskFile() { return Access<JobTaskRecord>(); }
  auto& AccessTraffickingControlFile() { return Access<TraffickingControlRecord>(); }

 private:
  RecordManager& manager_;
  const SessionBlock& session_;
  std::map<std::string_view, std::unique_ptr<RecordFile>> files_;
};

}  // namespace estimating
