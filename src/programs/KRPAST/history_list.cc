/*
 * Holds up to 80 neighbouring entries of one classification and slides along its history as the
 * cursor moves. LoadHistoryWindow fills the list around a record. MoveForward and MoveBack read up
 * to 40 more entries only when the cursor is at an edge, and what exceeds 80 is dropped at the
 * other end.
 */
#include "programs/KRPAST/history_list.h"

#include <algorithm>

namespace estimating::krpast {
namespace {

constexpr int CHUNK_SIZE = HISTORY_WINDOW_SIZE / 2;

}  // namespace

void HistoryList::LoadHistoryWindow(const EstimateHistoryRecord& record) {
  const std::string key = WholeKeyOf(record);
  entries_.clear();
  for (const EstimateHistoryRecord& entry : file_.Walk(record.classificationCode)) {
    if (Count() == HISTORY_WINDOW_SIZE) {
      // A full list slides on until its last entry reaches the key. For record 100 of 200 it ends
      // with records 21 to 100 and the cursor on index 79.
      if (WholeKeyOf(entries_.back()) >= key) break;
      entries_.pop_front();
    }
    entries_.push_back(entry);
  }
  if (entries_.empty()) return;
  const auto place = std::ranges::lower_bound(entries_, key, {}, WholeKeyOf<EstimateHistoryRecord>);
  // If every key is lower, the place is one past the end, and PutCursorOn brings it back to the
  // last entry.
  PutCursorOn(static_cast<int>(place - entries_.begin()));
}

void HistoryList::PutCursorOn(int entry) { cursor_ = std::clamp(entry, 0, Count() - 1); }

bool HistoryList::MoveForward() {
  if (cursor_ == Count() - 1) LoadNextHistoryChunk();
  // Still at the edge after reading, so the classification has no further entry.
  if (cursor_ == Count() - 1) return false;
  ++cursor_;
  return true;
}

bool HistoryList::MoveBack() {
  if (cursor_ == 0) LoadPreviousHistoryChunk();
  if (cursor_ == 0) return false;
  --cursor_;
  return true;
}

// Both chunks leave the cursor on the record it was on.
void HistoryList::LoadNextHistoryChunk() {
  const std::string lastKey = WholeKeyOf(entries_.back());
  const int limit = Count() + CHUNK_SIZE;
  for (const EstimateHistoryRecord& entry : file_.WalkFrom(lastKey)) {
    if (Count() == limit || !IsOf(entry.classificationCode)) break;
    // The walk may begin with the last entry itself, which must not be listed twice.
    if (WholeKeyOf(entry) != lastKey) entries_.push_back(entry);
  }
  // Each entry dropped in front moves the rest down by one. With 80 entries and 40 more read, the
  // cursor goes from 79 to 39, the same record.
  for (; Count() > HISTORY_WINDOW_SIZE; --cursor_) entries_.pop_front();
}

void HistoryList::LoadPreviousHistoryChunk() {
  const std::string firstKey = WholeKeyOf(entries_.front());
  HistoryEntries chunk;
  for (const EstimateHistoryRecord& entry : file_.Walk(entries_.front().classificationCode)) {
    if (WholeKeyOf(entry) >= firstKey) break;
    // The walk starts at the beginning of the classification, so dropping the oldest leaves the 40
    // entries nearest to the first one listed.
    if (chunk.size() == CHUNK_SIZE) chunk.pop_front();
    chunk.push_back(entry);
  }
  entries_.insert(entries_.begin(), chunk.begin(), chunk.end());
  // Drops the surplus at the back, far from the cursor, which is at 0 here and moves up by the
  // size of the chunk.
  entries_.resize(std::min(Count(), HISTORY_WINDOW_SIZE));
  cursor_ += static_cast<int>(chunk.size());
}

}  // namespace estimating::krpast
