// The slots of the form: which category may stand in which, and which of them take input.
#pragma once

#include <array>
#include <string_view>

#include "entry/form.h"
#include "entry/hooks.h"
#include "frame/display.h"
#include "records/data_files.h"

namespace estimating::krgroups {

using CategoryGroups = std::array<CategoryGroup, CATEGORY_GROUP_COUNT>;

class CategorySlots {
 public:
  // Keeps all its arguments. `form` lies over the buffer of the classification file.
  CategorySlots(Display& display, DataFiles& files, Form& form, const CategoryGroups& groups)
      : display_(display),
        record_(files.AccessClassificationFile().Buffer()),
        categories_(files.AccessBillingCategoryFile()),
        form_(form),
        groups_(groups) {}

  // Forgets what the last pass over the form has closed and moved.
  void StartPass();

  // Lets the slots of `page` take input, but for one that has just been given a moved category.
  void OpenPage(int page);

  // Checks an entry. A category of the next page's group may be moved to that page.
  AbortFlag CheckSlot(int field);

  // Prints the name beside a slot, or clears it. False when there is no such billing category.
  bool ShowCategoryName(int field);

 private:
  AbortFlag CheckDuplicateCategory(int field);
  bool CheckCategoryInGroupRange(std::string_view category, int page) const;
  bool RestOfPageIsBlank(int field) const;
  void CloseRestOfPage(int field);
  AbortFlag MoveToNextPage(int field);
  AbortFlag ShowCategoryNotInRange(int field, int page);
  void EmptySlot(int field);

  Display& display_;
  const ClassificationRecord& record_;
  DataFile<BillingCategoryRecord>& categories_;
  Form& form_;
  const CategoryGroups& groups_;

  // A page is closed once: an operator who comes back to it may then leave slots empty.
  std::array<bool, CATEGORY_GROUP_COUNT> restClosed_{};
  int movedSlot_ = 0;  // the field that holds a moved category, until input has passed it
};

}  // namespace estimating::krgroups
