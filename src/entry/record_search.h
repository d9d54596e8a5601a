// Finding a record by example, and browsing on from it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "entry/field_input.h"
#include "entry/shown_record.h"
#include "runtime/search.h"

namespace estimating {

class RecordSearch {
 public:
  RecordSearch(Display& display, EntryHooks& hooks, FormView& view, FieldInput& input,
               ShownRecord& record)
      : display_(display), hooks_(hooks), view_(view), input_(input), record_(record) {}

  // Asks for criteria and searches. True when a record was found and is in the buffer.
  bool FindFirstMatch();

  // Moves to the next or previous record, or to the next that meets the criteria. False when there
  // is no record to show any more, or the operator stopped the search.
  bool BrowseToNeighbour(SearchDirection requestedDirection, bool ignoreCriteria);

  // Reads the record beside the shown one in the direction of browsing, and returns its place.
  std::optional<RecordPosition> ReadNeighbour();

  // After the shown record has left its place: finds the next one that meets the search, counted
  // from there. False when there is none.
  bool RepositionAfterWrite(const std::optional<RecordPosition>& neighbourPosition);

  // True when the running search would stop at the record in the buffer.
  bool MeetsSearch() const;

  // Above 0: only this many leading fields are offered as criteria. Used once.
  int searchFieldCount = 0;

 private:
  bool EnterSearchCriteria();
  SearchResult RunSearch();
  std::optional<SearchResult> TakeSearchStep();
  bool CheckCandidate();
  bool BrowsingForward() const { return searchDirection_ == DIRECTION_FORWARD; }

  Display& display_;
  EntryHooks& hooks_;
  FormView& view_;
  FieldInput& input_;
  ShownRecord& record_;

  std::vector<std::string> searchValues_;
  std::string keyPrefix_;
  SearchDirection searchDirection_ = DIRECTION_START;
  bool ignoreCriteria_ = false;
};

}  // namespace estimating
