// What the four programs that post closed jobs agree on. KRCLOSE lets the operator choose the jobs,
// KRCLOSE2 posts their costs to the history, KRCLOSE3 draws the averages from it, and KRCLOSE4
// removes the estimates. Nothing is removed before the last step, and every step may be repeated,
// so a chain that was cut short is put right by running it again.
#pragma once

#include <set>
#include <string>

#include "frame/session.h"
#include "records/data_files.h"

namespace estimating {

// The estimates that one run of the chain has posted, which are the only ones it may remove.
class PostedEstimates {
 public:
  void Add(const EstimateMasterRecord& estimate);

  // False also for an estimate that has since been given another job or classification.
  bool Contains(const EstimateMasterRecord& estimate) const;

  // Marks the hand-over message as posted, and puts this note into the session beside it.
  void HandOn(SessionBlock& session) const;

  // Empty when the session holds no note.
  static PostedEstimates ReceivedIn(const SessionBlock& session);

 private:
  std::set<std::string> entries_;
};

// The report options become the hand-over message, and the note of an earlier chain is dropped.
void BeginChain(SessionBlock& session);

// Clears the hand-over message and the note.
void EndChain(SessionBlock& session);

// True when every closed job is to be posted, and not only those that the operator chose.
bool PostsAllJobs(const SessionBlock& session);

// True between HandOn and the end of the chain.
bool IsMarkedPosted(const SessionBlock& session);

// Undoes HandOn, so that no later run can take up a chain that has failed.
void WithdrawPostedMark(SessionBlock& session);

// True when the estimate's job is closed and, unless all jobs are posted, was chosen.
bool IsJobToPost(DataFiles& files, const EstimateMasterRecord& estimate, bool postAllJobs);

}  // namespace estimating
