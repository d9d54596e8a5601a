#include "entry/record_search.h"

#include <utility>

#include "runtime/error_box.h"

namespace estimating {
namespace {

constexpr std::string_view SEARCH_PROMPT = "Enter search info & press <F9>.";
constexpr std::string_view SEARCHING_MESSAGE = "Now searching.  Press <Esc> to stop searching.";

}  // namespace

bool RecordSearch::FindFirstMatch() {
  if (!EnterSearchCriteria()) return false;
  searchDirection_ = DIRECTION_START;
  ignoreCriteria_ = false;
  // The record is shown from its first page, unless CheckSearchMatch turns to another.
  const int criteriaPage = std::exchange(view_.currentPage, 0);
  const SearchResult searchResult = RunSearch();
  if (searchResult == SEARCH_FOUND && criteriaPage != 0) view_.ShowFormPage();
  if (searchResult == SEARCH_NOT_FOUND) {
    display_.ClearAndShowMessage("Record not found.  Press any key to continue.");
    display_.WaitAnyKey();
  }
  return searchResult == SEARCH_FOUND;
}

bool RecordSearch::EnterSearchCriteria() {
  Form& form = view_.ActiveForm();
  form.Clear();
  if (hooks_.BeforeSearchEntry() == ABORT_REJECT) return false;
  if (!input_.RunFieldInputLoop(SEARCH_PROMPT, std::exchange(searchFieldCount, 0))) return false;

  searchValues_ = BuildSearchCriteria(form.Fields());
  record_.AdoptCurrentRecord();  // no record is shown yet, so there is none to go back to
  record_.Dispatch(OP_GET_SEARCH_PREFIX);
  keyPrefix_ = form.File().KeyPrefix();
  hooks_.AfterSearchEntry();
  return true;
}

SearchResult RecordSearch::RunSearch() {
  display_.ShowHint(SEARCHING_MESSAGE);
  for (;;) {
    if (const std::optional<SearchResult> searchResult = TakeSearchStep()) return *searchResult;
    if (CheckCandidate()) return SEARCH_FOUND;
  }
}

// Reads the next record in the search's direction. Nothing while that record may still match.
std::optional<SearchResult> RecordSearch::TakeSearchStep() {
  const std::optional<Operation> step = NextSearchStep(display_, searchDirection_);
  if (!step) return SEARCH_STOPPED;
  if (!record_.Read(*step)) return SEARCH_NOT_FOUND;
  // Records come in key order, so beyond the prefix none can match.
  if (!record_.CaptureKey().starts_with(keyPrefix_) && !ignoreCriteria_) return SEARCH_NOT_FOUND;
  return std::nullopt;
}

bool RecordSearch::MeetsSearch() const {
  return ignoreCriteria_ || MatchCriteria(view_.ActiveForm().Fields(), searchValues_);
}

bool RecordSearch::CheckCandidate() {
  if (!MeetsSearch()) return false;
  const bool candidateAccepted = hooks_.CheckSearchMatch() != ABORT_REJECT;
  record_.Reclaim();
  return candidateAccepted;
}

bool RecordSearch::BrowseToNeighbour(SearchDirection requestedDirection, bool ignoreCriteria) {
  const RecordPosition shownPosition = record_.SaveRecordPosition();
  searchDirection_ = requestedDirection;
  ignoreCriteria_ = ignoreCriteria;
  const SearchResult searchResult = RunSearch();
  if (searchResult != SEARCH_NOT_FOUND) return searchResult == SEARCH_FOUND;

  ShowRecordStatusMessage(display_, BrowsingForward() ? NO_NEXT_RECORD : NO_PREVIOUS_RECORD,
                          display_.GetPalette().messageColours);
  return record_.RereadSavedRecord(shownPosition);
}

std::optional<RecordPosition> RecordSearch::ReadNeighbour() {
  if (!record_.Read(BrowsingForward() ? OP_READ_NEXT : OP_READ_PREVIOUS)) return std::nullopt;
  return record_.SaveRecordPosition();
}

bool RecordSearch::RepositionAfterWrite(const std::optional<RecordPosition>& neighbourPosition) {
  if (hooks_.ChooseRecordAfterWrite()) return true;
  const bool forward = BrowsingForward();
  if (!neighbourPosition) {
    searchDirection_ = forward ? DIRECTION_LAST : DIRECTION_FIRST;
  } else if (!record_.RereadSavedRecord(*neighbourPosition)) {
    return false;
  } else if (!record_.Read(forward ? OP_READ_PREVIOUS : OP_READ_NEXT)) {
    // One step back, so that the search takes the neighbour itself first; or else from that end.
    searchDirection_ = forward ? DIRECTION_FIRST : DIRECTION_LAST;
  }
  return RunSearch() == SEARCH_FOUND;
}

}  // namespace estimating
