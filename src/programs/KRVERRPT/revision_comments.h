// The reasons that were given for the revisions of one estimate.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "records/estimate_records.h"

namespace estimating::krverrpt {

class RevisionComments {
 public:
  // Requires the revisions in the order of their key.
  void Add(const EstimateRevisionRecord& revision);

  // The last comment on the group as a whole; empty when there is none.
  std::string_view LoadRangeComments(std::string_view categoryGroup) const;

  // The comment that bears the stamp of the revised line; empty when there is none.
  std::string_view FindRevisionComment(const BillingEstimateLineRecord& line) const;

 private:
  using Comments = std::map<std::string, Text<35>, std::less<>>;

  static std::string_view CommentFor(std::string_view key, const Comments& comments);

  Comments rangeComments_;     // by group
  Comments categoryComments_;  // by group, category and stamp
};

}  // namespace estimating::krverrpt
