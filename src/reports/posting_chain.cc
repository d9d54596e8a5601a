/*
 * Carries the state of a posting chain from program to program in the session. The hand-over
 * message starts as the report options and gains a mark once posting is done, while an unlisted
 * item lists the estimates that were posted. BeginChain sets this up, HandOn and ReceivedIn pass
 * it along, and WithdrawPostedMark or EndChain takes it down.
 */
#include "reports/posting_chain.h"

namespace estimating {
namespace {

constexpr std::string_view POST_ALL_MARK = "Y";
constexpr std::string_view POSTED_MARK = "POST";
constexpr const char* POSTED_ESTIMATES_ITEM = "postedEstimates";

// The note is these entries, one after the other.
struct PostedEntry {
  // Fixed widths stand in for separators: at 8 + 4 + 6 = 18 bytes an entry, ReceivedIn cuts a note
  // of 36 bytes at 0 and 18.
  Text<8> estimateKey;
  Text<4> jobNumber;
  Text<6> classificationCode;
};

std::string EntryOf(const EstimateMasterRecord& estimate) {
  const PostedEntry entry{KeyOf(estimate), estimate.jobNumber, estimate.classificationCode};
  return std::string(RecordText(entry));
}

}  // namespace

void PostedEstimates::Add(const EstimateMasterRecord& estimate) {
  entries_.insert(EntryOf(estimate));
}

bool PostedEstimates::Contains(const EstimateMasterRecord& estimate) const {
  return entries_.contains(EntryOf(estimate));
}

void PostedEstimates::HandOn(SessionBlock& session) const {
  // Appended, so that the options in front stay readable to PostsAllJobs.
  session.handOverMessage += POSTED_MARK;
  std::string& note = session.unlistedItems[POSTED_ESTIMATES_ITEM];
  note.clear();
  for (const std::string& entry : entries_) note += entry;
}

PostedEstimates PostedEstimates::ReceivedIn(const SessionBlock& session) {
  const std::string note = session.UnlistedItem(POSTED_ESTIMATES_ITEM);
  PostedEstimates posted;
  for (size_t start = 0; start < note.size(); start += sizeof(PostedEntry)) {
    posted.entries_.insert(note.substr(start, sizeof(PostedEntry)));
  }
  return posted;
}

void BeginChain(SessionBlock& session) {
  // Comes first because it also clears the message that the next line fills.
  EndChain(session);
  session.handOverMessage = session.reportOptions;
}

void EndChain(SessionBlock& session) {
  session.handOverMessage.clear();
  session.unlistedItems.erase(POSTED_ESTIMATES_ITEM);
}

bool PostsAllJobs(const SessionBlock& session) {
  return session.handOverMessage.starts_with(POST_ALL_MARK);
}

bool IsMarkedPosted(const SessionBlock& session) {
  return session.handOverMessage.ends_with(POSTED_MARK);
}

void WithdrawPostedMark(SessionBlock& session) {
  // HandOn adds a mark each time it is called, so all trailing ones are taken off: "YPOSTPOST"
  // becomes "Y".
  std::string& message = session.handOverMessage;
  while (IsMarkedPosted(session)) message.resize(message.size() - POSTED_MARK.size());
  session.unlistedItems.erase(POSTED_ESTIMATES_ITEM);
}

bool IsJobToPost(DataFiles& files, const EstimateMasterRecord& estimate, bool postAllJobs) {
  const std::string jobKey = JobKeyOf(estimate);
  // The pick file matters only when the operator chose the jobs; a job not found there is refused
  // without a look at its status.
  if (!postAllJobs && !files.AccessPostingPickFile().Find(jobKey)) return false;
  return files.AccessJobFile().LookUp(jobKey).jobStatus == JOB_STATUS_CLOSED;
}

}  // namespace estimating
