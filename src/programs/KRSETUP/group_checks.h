// The entry of the four category groups: which fields a blank one closes, and which ranges are
// sound. Names and warnings go into the box at the foot of the first page.
#pragma once

#include "entry/form_view.h"
#include "records/data_files.h"

namespace estimating::krsetup {

// A closed field stays closed until something typed opens it: the first phrase, a category, or the
// fourth phrase for its own ranges. The form passes over a closed field with what it holds; that
// was not typed, so it opens nothing and is not checked.
class GroupChecks {
 public:
  // Keeps `limits`, which need not be read yet.
  GroupChecks(Form& form, FormView& view, Display& display,
              DataFile<BillingCategoryRecord>& categories, const ProductionControlRecord& limits)
      : form_(form), view_(view), display_(display), categories_(categories), limits_(limits) {}

  // Before the input of a category: the name of the one that is there.
  void ShowPresentCategory(int field);

  // After the input of a phrase or a category.
  AbortFlag CheckGroupPhraseField(int field);

 private:
  AbortFlag WarnOfBlankPhrase(int field);
  void OpenOrCloseLastGroup();
  AbortFlag CheckCategoryField(int field);
  AbortFlag CheckRangeTypeMatch(int toField);
  void ShowCategoryName(int field, int nameRow);
  void BlankAndClose(int field);
  bool IsOpen(int field) const { return TakesInput(form_[field].fieldType); }

  Form& form_;
  FormView& view_;
  Display& display_;
  DataFile<BillingCategoryRecord>& categories_;
  const ProductionControlRecord& limits_;
  int typeMessageLength_ = 0;  // 0 while none is shown
};

}  // namespace estimating::krsetup
