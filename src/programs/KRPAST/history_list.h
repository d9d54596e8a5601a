// A stretch of one classification's history in key order, with a cursor on one entry. It reads on
// when the cursor leaves it, and never disturbs the file's buffer.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "records/classification_records.h"
#include "records/data_file.h"

namespace estimating::krpast {

inline constexpr int HISTORY_WINDOW_SIZE = 80;

using HistoryFile = DataFile<EstimateHistoryRecord>;
using HistoryEntries = std::deque<EstimateHistoryRecord>;

class HistoryList {
 public:
  explicit HistoryList(HistoryFile& file) : file_(file) {}

  // Reads the classification of `record`, with the cursor on it. If it is gone, the cursor is on
  // the record that followed it, or else on the last.
  void LoadHistoryWindow(const EstimateHistoryRecord& record);
  void Clear() { entries_.clear(); }

  const HistoryEntries& Entries() const { return entries_; }
  int Count() const { return static_cast<int>(entries_.size()); }
  bool IsOf(std::string_view classification) const {
    return !entries_.empty() && entries_.front().classificationCode.View() == classification;
  }

  // The rest require a list that is not empty. The cursor counts from 0.
  int Cursor() const { return cursor_; }
  EstimateHistoryRecord& CursorEntry() { return entries_.at(cursor_); }
  // Stays within the entries loaded.
  void PutCursorOn(int entry);
  // One entry on or back. False at the end of the classification.
  bool MoveForward();
  bool MoveBack();

 private:
  void LoadNextHistoryChunk();
  void LoadPreviousHistoryChunk();

  HistoryFile& file_;
  HistoryEntries entries_;
  int cursor_ = 0;
};

}  // namespace estimating::krpast
