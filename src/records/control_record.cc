/*
 * Finds a category's group by trying the groups in order, so the lowest-numbered one wins where
 * ranges overlap.
 */
#include "records/control_record.h"

namespace estimating {

std::optional<int> EstimatingControlRecord::GroupOf(int category) const {
  for (int group = 1; group <= CATEGORY_GROUP_COUNT; ++group) {
    for (const CategoryRange& range : groups[group - 1].ranges) {
      if (IntegerOf(range.from) > 0 && range.Holds(category)) return group;
    }
  }
  return std::nullopt;
}

}  // namespace estimating
