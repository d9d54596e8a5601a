// The form on the screen: which one it is, which page shows, and what the operator is doing with
// it.
#pragma once

#include "entry/form.h"
#include "entry/hooks.h"
#include "frame/frame.h"

namespace estimating {

class FormView {
 public:
  FormView(Frame& frame, EntryHooks& hooks) : frame_(frame), hooks_(hooks) {}

  // Loads `form` and makes it the active one, on its first page. Its title becomes the program's.
  void Activate(Form& form, bool isDetailForm = false);
  Form& ActiveForm() const { return *form_; }
  bool DetailFormActive() const { return detailFormActive_; }

  // Clears the screen and prints the lines of `currentPage`, without the values.
  void ShowFormPage();
  // The values on that page, each with the program's text beside it.
  void ShowPageFields();
  // One value, in the highlight colours. Leaves the normal colours set.
  void ShowField(int field);
  // Puts `amount` into `field` as Form::SetAmount does and shows it. An amount that the field
  // cannot hold leaves it as it was, and the operator is told so with a beep and reads it before
  // going on: false, and the entry that led to it is to be taken back with ABORT_RESTORE.
  [[nodiscard]] bool ShowAmount(int field, const Decimal& amount);
  // The same test for an amount that is to be worked out later, which leaves the field as it is.
  [[nodiscard]] bool CheckAmount(int field, const Decimal& amount);

  bool IsOnCurrentPage(int field) const;
  // The next or the previous page, going round at the ends. Shows nothing yet.
  void TurnPage(CursorMove cursorMove);
  // Back to the first page, which is shown if another was.
  void ReturnToFirstPage();

  int currentPage = 0;
  EntryMode entryMode = MODE_NONE;

 private:
  void TellTooLarge(const Decimal& amount);

  Frame& frame_;
  EntryHooks& hooks_;
  Form* form_ = nullptr;
  bool detailFormActive_ = false;
};

}  // namespace estimating
