// The three pages over the control record.
#pragma once

#include "entry/form.h"
#include "records/control_record.h"

namespace estimating::krsetup {

// The fields that rules refer to. A group is its phrase and the From and To of two ranges.
enum Field {
  GROUP_1_PHRASE = 1,
  FIRST_CATEGORY = 2,
  GROUP_2_PHRASE = 6,
  GROUP_3_PHRASE = 11,
  GROUP_4_PHRASE = 16,
  LAST_CATEGORY = 20,
  FIRST_LAYOUT_NUMBER = 28,
  LAST_LAYOUT_NUMBER = 37,
};

inline constexpr int FIELDS_PER_GROUP = GROUP_2_PHRASE - GROUP_1_PHRASE;

// 0 for a phrase; then From, To, From, To.
constexpr int PlaceInGroup(int field) { return (field - GROUP_1_PHRASE) % FIELDS_PER_GROUP; }
constexpr bool IsCategoryField(int field) {
  return field <= LAST_CATEGORY && PlaceInGroup(field) > 0;
}
constexpr bool IsFromField(int field) {
  return IsCategoryField(field) && PlaceInGroup(field) % 2 == 1;
}

FormDefinition ControlForm(EstimatingControlRecord& control);

}  // namespace estimating::krsetup
