#include "programs/KRVERRPT/revision_comments.h"

namespace estimating::krverrpt {

void RevisionComments::Add(const EstimateRevisionRecord& revision) {
  if (!IsBlank(revision.rangeComments)) {
    rangeComments_[std::string(revision.categoryGroup)] = revision.rangeComments;
  }
  // Of two revisions within a second, the first stands.
  categoryComments_.emplace(Concat(revision.categoryGroup, revision.billingCategory,
                                   revision.entryYear, revision.entryMonth, revision.entryDay,
                                   revision.entryHour, revision.entryMinute, revision.entrySecond),
                            revision.categoryComments);
}

std::string_view RevisionComments::LoadRangeComments(std::string_view categoryGroup) const {
  return CommentFor(categoryGroup, rangeComments_);
}

std::string_view RevisionComments::FindRevisionComment(
    const BillingEstimateLineRecord& line) const {
  return CommentFor(
      Concat(line.categoryGroup, line.billingCategory, line.changedYear, line.changedMonth,
             line.changedDay, line.changedHour, line.changedMinute, line.changedSecond),
      categoryComments_);
}

std::string_view RevisionComments::CommentFor(std::string_view key, const Comments& comments) {
  const auto comment = comments.find(key);
  return comment == comments.end() ? std::string_view() : comment->second.View();
}

}  // namespace estimating::krverrpt
