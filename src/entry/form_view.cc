/*
 * Draws one form page by page and refuses amounts that do not fit its fields. Activate must come
 * first, because drawing follows the form pointer that it sets. A full page takes two steps:
 * ShowFormPage prints the fixed text, then ShowPageFields lays the values over it. Both go by
 * currentPage, which TurnPage changes without drawing.
 */
#include "entry/form_view.h"

namespace estimating {

void FormView::Activate(Form& form, bool isDetailForm) {
  // Comes before the title is taken, because the title is part of the definition.
  form.LoadFormDefinition(frame_.Today(), frame_.Parameters().DayFirst());
  frame_.Session().programTitle = form.Definition().formTitle;
  // Just the address is kept, so the form must live as long as it is the active one.
  form_ = &form;
  detailFormActive_ = isDetailForm;
  currentPage = 0;
}

void FormView::ShowFormPage() {
  Display& display = frame_.GetDisplay();
  hooks_.RaiseEvent({EVENT_BEFORE_PAGE_READ});
  display.ShowScreenHeader();
  // The text starts where the header leaves the cursor: from row 3, the lines go to rows 3, 4 and
  // so on.
  int row = display.Cursor().row;
  for (const std::string& line : form_->PageLines(currentPage)) display.PrintAt(row++, 1, line);
  hooks_.RaiseEvent({EVENT_PAGE_SHOWN});
}

void FormView::ShowPageFields() {
  frame_.GetDisplay().SetNormalColours();
  for (int field = 1; field <= form_->FieldCount(); ++field) {
    if (!IsOnCurrentPage(field)) continue;
    ShowField(field);
    hooks_.ShowFieldLookups(field);
  }
}

void FormView::ShowField(int field) {
  const FieldDefinition& shown = (*form_)[field];
  // Row 0 marks a field that is not drawn.
  if (shown.fieldRow == 0 || !IsOnCurrentPage(field)) return;
  Display& display = frame_.GetDisplay();
  display.SetHighlightColours();
  display.PrintAt(shown.fieldRow, shown.fieldColumn,
                  shown.IsHidden() ? Blanks(shown.fieldWidth) : std::string(shown.Value()));
  display.SetNormalColours();
}

bool FormView::ShowAmount(int field, const Decimal& amount) {
  if (form_->SetAmount(field, amount)) {
    ShowField(field);
    return true;
  }
  TellTooLarge(amount);
  return false;
}

// The test that Form::SetAmount will make of the amount.
bool FormView::CheckAmount(int field, const Decimal& amount) {
  const bool fits = AlignedAmount(amount, (*form_)[field].fieldWidth).has_value();
  if (!fits) TellTooLarge(amount);
  return fits;
}

void FormView::TellTooLarge(const Decimal& amount) {
  Display& display = frame_.GetDisplay();
  display.SetNormalColours();
  display.ClearRow(MESSAGE_ROW);
  display.SetMessageColours();
  display.ShowMessage(MESSAGE_ROW, Concat("The amount ", FormatAmount(amount),
                                          " is too large for its field.  Press <Esc>."));
  display.Beep();
  display.WaitEnterOrEsc();
  display.SetNormalColours();
  display.ClearRow(MESSAGE_ROW);
}

bool FormView::IsOnCurrentPage(int field) const {
  // When the last page is 0 there is one page, and fieldPage is not consulted.
  return form_->LastPage() == 0 || (*form_)[field].fieldPage == currentPage;
}

void FormView::TurnPage(CursorMove cursorMove) {
  const int pageCount = form_->LastPage() + 1;
  // Going back adds pageCount - 1 to avoid a negative remainder: of three pages, back from 0 gives
  // (0 + 2) % 3 = 2, and forward from 2 gives 0.
  currentPage = (currentPage + (cursorMove == CURSOR_NEXT_PAGE ? 1 : pageCount - 1)) % pageCount;
}

void FormView::ReturnToFirstPage() {
  if (currentPage == 0) return;
  currentPage = 0;
  ShowFormPage();
}

}  // namespace estimating
