#pragma once

#include <optional>

#include "reports/journal_program.h"
#include "reports/record_loop.h"

namespace estimating {

// A program that writes, driven by the file of `Record`, whose key 0 is unique. Each
// ProcessReportRecord is one unit of work: all or nothing, and journalled only once committed.
//
// CheckReportRecord says whether there is anything to write, so it decides whether the store is
// locked. It only reads, and may be asked twice about one record.
template <class Record>
class Posting : public RecordLoop<Record, JournalProgram> {
 protected:
  using RecordLoop<Record, JournalProgram>::RecordLoop;

 private:
  void TakeSelectedRecord(const Record& record) final {
    const bool checkedUnderLock = this->batch_.IsOpen();
    this->batch_.Run([&] {
      if (checkedUnderLock) return this->ProcessReportRecord(record);
      // Another station may have been at the data since the check.
      const std::optional<Record> fresh = this->DrivingFile().Find(WholeKeyOf(record));
      if (fresh && this->CheckReportRecord(*fresh)) this->ProcessReportRecord(*fresh);
    });
  }
};

}  // namespace estimating
