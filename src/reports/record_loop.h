// The loop over a program's driving file. Programs use it as Report or Posting.
#pragma once

#include <string>
#include <string_view>

#include "reports/report_program.h"

namespace estimating {

template <class Record, class Shell>
class RecordLoop : public Shell {
 protected:
  using Shell::Shell;

  // For ParseReportOptions: the run covers the records whose key `keyNumber` begins with a value in
  // `range`. Without it, the whole file in the order of key 0.
  void SelectRange(const KeyRange& range, int keyNumber = 0) {
    range_ = range;
    keyNumber_ = keyNumber;
  }
  const KeyRange& Range() const { return range_; }

  // Sees every record of the range, and says whether it is selected.
  virtual bool CheckReportRecord(const Record&) { return true; }
  virtual void ProcessReportRecord(const Record& record) = 0;

  // What the screen shows of the record in hand, whose value in the range is `rangeKey`.
  virtual std::string ShownKey(const Record&, std::string_view rangeKey) {
    return DashedKey(rangeKey);
  }

  DataFile<Record>& DrivingFile() { return this->files_.template Access<Record>(); }

 private:
  virtual void TakeSelectedRecord(const Record& record) { ProcessReportRecord(record); }

  RecordWalk<Record> ReadDrivingRecord() { return DrivingFile().WalkFrom(range_.from, keyNumber_); }

  void RunRecordLoop() final {
    const KeyDefinition& key = DrivingFile().Description().layout.keys.at(keyNumber_);
    for (const Record& record : ReadDrivingRecord()) {
      const std::string wholeKey = key.KeyIn(RecordText(record));
      const std::string_view rangeKey = Left(wholeKey, Length(range_.to));
      if (!this->WorkOn(ShownKey(record, rangeKey)) || rangeKey > range_.to) break;
      if (CheckReportRecord(record)) TakeSelectedRecord(record);
    }
  }

  KeyRange range_ = KeyRange::Everything(ESTIMATE_KEY_WIDTH);
  int keyNumber_ = 0;
};

}  // namespace estimating
