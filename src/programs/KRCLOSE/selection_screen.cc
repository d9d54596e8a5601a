/*
 * Shows closed jobs eight to a page and lets the operator mark the ones to post.
 * RunSelectionScreen loops on the keyboard: F9 and Escape can end it, and ObeyListKey turns the
 * page, moves the pointer or toggles the entry under it. currentPage_ and pointerLine_ together
 * name an entry through EntryOn, and the pointer is kept on a line that has one. Marks are written
 * straight into entries_, and the returned bool says whether they are to be used.
 */
#include "programs/KRCLOSE/selection_screen.h"

#include <algorithm>

#include "base/code_page.h"
#include "base/print_template.h"

namespace estimating::krclose {
namespace {

constexpr int ENTRIES_PER_PAGE = 8;
constexpr Box FRAME{.top = 8, .left = 17, .width = 50, .height = ENTRIES_PER_PAGE + 2};
constexpr int POINTER_COLUMN = 20;
constexpr int ENTRY_COLUMN = 25;
constexpr int STATUS_ROW = 23;
constexpr Place QUESTION{18, 26};

// The number `step` away from `number`, where 1 follows `count`.
int Cycled(int number, int step, int count) { return (number - 1 + step + count) % count + 1; }

// Asks at the cursor. The answer is no until the operator changes it, and Enter gives it.
bool AskYesNo(Display& display) {
  display.Print(" ( Y/N ) ");
  // Remembered so that a new answer overwrites the last one in the same place.
  const Place place = display.Cursor();
  char answer = 'N';
  while (true) {
    display.PrintAt(place.row, place.column, std::string(1, answer));
    display.Locate(place.row, place.column);
    display.ShowCursor(true);
    const Key key = display.WaitAnyKey();
    display.ShowCursor(false);
    if (key == Key::ENTER) return answer == 'Y';
    const char letter = ToUpper(CharacterOf(key));
    if (letter == 'Y' || letter == 'N') {
      answer = letter;
    } else {
      display.Beep();
    }
  }
}

}  // namespace

bool SelectionScreen::RunSelectionScreen() {
  // Past this test PageCount is at least 1, which Cycled needs, as it divides by the count.
  if (entries_.empty()) {
    ShowRefusal(NOTICE_ROW, "There are no jobs to post...press <Esc>...");
    return false;
  }
  display_.ShowScreenHeader();
  ShowFrame();
  ShowSelectionPage();
  while (true) {
    const Key key = display_.WaitAnyKey();
    // F9 with nothing selected shows a refusal and falls through to ObeyListKey, which has no
    // action for it; the same goes for Escape when the question is answered with no.
    const bool accepted = key == Key::F9 && ConfirmSomethingSelected();
    if (accepted || (key == Key::ESC && ConfirmAbandonSelection())) {
      display_.ShowScreenHeader();
      return accepted;
    }
    ObeyListKey(key);
  }
}

void SelectionScreen::ObeyListKey(Key key) {
  if (key == Key::PAGE_UP) TurnPage(-1);
  if (key == Key::PAGE_DOWN) TurnPage(1);
  if (key == Key::UP || key == Key::LEFT || key == Key::BACKSPACE) MovePointer(-1);
  if (key == Key::DOWN || key == Key::RIGHT || key == Key::SPACE) MovePointer(1);
  if (key == Key::ENTER) ToggleEntry();
}

bool SelectionScreen::ConfirmAbandonSelection() {
  // The loop redraws nothing after a no, so the keeper has to put back what the question covers.
  const ScreenKeeper keeper(display_);
  display_.SetNormalColours();
  display_.Sound(TONE_1000);
  display_.PrintAt(QUESTION.row, QUESTION.column, "Are you sure ? ");
  return AskYesNo(display_);
}

bool SelectionScreen::ConfirmSomethingSelected() {
  if (SelectedCount() > 0) return true;
  ShowRefusal(HINT_ROW, "0 estimates selected...press <Esc>...");
  return false;
}

void SelectionScreen::ShowRefusal(int row, std::string_view messageText) {
  const ScreenKeeper keeper(display_);
  display_.Sound(TONE_900);
  display_.SetNormalColours();
  display_.ShowMessage(row, messageText);
  display_.WaitEnterOrEsc();
}

void SelectionScreen::TurnPage(int step) {
  // Wraps round: with three pages, one on from 3 is 1, and one back from 1 is 3.
  currentPage_ = Cycled(currentPage_, step, PageCount());
  ShowSelectionPage();
}

void SelectionScreen::MovePointer(int step) {
  const int line = Cycled(pointerLine_, step, ENTRIES_PER_PAGE);
  // A short last page has empty lines. With three entries on it, down from 3 and up from 1 both
  // land on one, and both put the pointer on 1.
  PutPointerOn(EntryOn(line) ? line : 1);
}

void SelectionScreen::ToggleEntry() {
  bool& selected = EntryOn(pointerLine_)->entrySelected;
  selected = !selected;
  ShowLine(pointerLine_);
  ShowStatusRow();
  MovePointer(1);
}

void SelectionScreen::ShowFrame() {
  display_.SetFrameColours();
  DrawFramedBox(display_, display_.CurrentColours(), FRAME);
  display_.PrintAt(FRAME.top, ENTRY_COLUMN + 1, "Clnt-Job   Title");
  display_.SetNormalColours();
  for (int row = FRAME.top + 1; row < FRAME.Bottom(); ++row) {
    display_.ClearRow(row, FRAME.left + 1, FRAME.Right() - 1);
  }
}

void SelectionScreen::ShowSelectionPage() {
  for (int line = 1; line <= ENTRIES_PER_PAGE; ++line) ShowLine(line);
  display_.ClearAndShowMessage(
      Cp437("<Enter>=select/exclude <PgUp><PgDn>=chg page <F9>=done ↑↓=chg ptr <Esc>=menu"));
  PutPointerOn(1);
  ShowStatusRow();
}

void SelectionScreen::ShowLine(int line) {
  const int row = FRAME.top + line;
  display_.SetNormalColours();
  // Cleared before the test below, so an empty line loses what the previous page had there.
  display_.ClearRow(row, ENTRY_COLUMN, FRAME.Right() - 1);
  const ClosedJobEntry* entry = EntryOn(line);
  if (!entry) return;
  if (entry->entrySelected) display_.SetStatusColours();
  display_.PrintAt(row, ENTRY_COLUMN,
                   Concat(entry->entrySelected ? "*" : " ", entry->clientCode, "-",
                          entry->jobNumber, "  ", entry->title));
}

void SelectionScreen::PutPointerOn(int line) {
  display_.SetNormalColours();
  // The old arrow has to be erased before pointerLine_ changes, as its row is known from there.
  display_.PrintAt(FRAME.top + pointerLine_, POINTER_COLUMN, "   ");
  pointerLine_ = line;
  display_.PrintAt(FRAME.top + pointerLine_, POINTER_COLUMN, Cp437("-►"));
}

// The two words are a legend: each is in the colours of the entries that it stands for.
void SelectionScreen::ShowStatusRow() {
  display_.SetStatusColours();
  display_.PrintAt(STATUS_ROW, 60, "*SELECTED");
  display_.SetNormalColours();
  display_.PrintAt(STATUS_ROW, 2, FillTemplate("Page ### of ###", currentPage_, PageCount()));
  display_.PrintAt(STATUS_ROW, 40, " EXCLUDED    ");
  display_.PrintAt(STATUS_ROW, 73, FillTemplate(" ####", SelectedCount()));
}

ClosedJobEntry* SelectionScreen::EntryOn(int line) {
  const int index = (currentPage_ - 1) * ENTRIES_PER_PAGE + line - 1;
  return index < std::ssize(entries_) ? &entries_[index] : nullptr;
}

int SelectionScreen::PageCount() const {
  // Rounds up: 8 entries give 15 / 8 = 1 page, and 9 give 16 / 8 = 2.
  return (static_cast<int>(entries_.size()) + ENTRIES_PER_PAGE - 1) / ENTRIES_PER_PAGE;
}

int SelectionScreen::SelectedCount() const {
  return static_cast<int>(std::ranges::count(entries_, true, &ClosedJobEntry::entrySelected));
}

}  // namespace estimating::krclose
