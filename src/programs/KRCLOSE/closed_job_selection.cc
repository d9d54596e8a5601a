/*
 * Collects the estimates of closed jobs, lets the operator mark them, and files the chosen jobs
 * before going on to KRCLOSE2. When the session posts all jobs, RunReportBody skips this and the
 * chain goes straight on. One list of entries is passed along: read from the estimate master,
 * marked on the selection screen, then reduced to a single pick for a job. chainAbandoned_ carries
 * a false result of the screen to ChooseNextProgram, which then ends the chain and returns to the
 * caller.
 */
#include "programs/KRCLOSE/closed_job_selection.h"

#include <set>

#include "reports/posting_chain.h"

namespace estimating::krclose {
namespace {

constexpr ShellOptions SHELL{
    .programTitle = "Post Closed Jobs to History",
    .pollsKeys = false,
    .enlargesHandleTable = true,
};

constexpr size_t MAX_SELECTION_ENTRIES = 300;
constexpr int PROGRESS_ROW = 22;
constexpr int WARNING_COLUMN = 4;

}  // namespace

ClosedJobSelection::ClosedJobSelection(Frame& frame) : ReportProgram(frame, SHELL) {}

void ClosedJobSelection::ParseReportOptions() { BeginChain(session_); }

void ClosedJobSelection::RunReportBody() {
  if (!PostsAllJobs(session_)) SelectClosedJobs();
}

void ClosedJobSelection::SelectClosedJobs() {
  ConnectToData();
  files_.AccessPostingPickFile().Create(BuildEmptyFileHeader(files_, PostingPickRecord::FILE_NAME));
  ClosedJobEntries closedJobEntries = ReadClosedJobEstimates();
  // The screen marks closedJobEntries in place, and FileSelections then reads those marks.
  chainAbandoned_ = !SelectionScreen(display_, closedJobEntries).RunSelectionScreen();
  if (!chainAbandoned_) FileSelections(closedJobEntries);
}

ClosedJobEntries ClosedJobSelection::ReadClosedJobEstimates() {
  display_.SetNormalColours();
  display_.ShowProgressMessage(NOTICE_ROW, "Reading estimates...");
  ClosedJobEntries entries;
  bool moreEstimates = false;
  for (const EstimateMasterRecord& estimate : files_.AccessEstimateMasterFile().Walk()) {
    // The limit counts closed entries, not estimates read. It is tested with a further estimate in
    // hand, so a file that ends at the 300th entry gives no warning.
    moreEstimates = entries.size() == MAX_SELECTION_ENTRIES;
    if (moreEstimates) break;
    display_.PrintAt(PROGRESS_ROW, 32,
                     Concat(DashedKey(KeyOf(estimate)), "   ", FreeNumber(entries.size())));
    display_.ShowProgress();
    const JobRecord job = files_.AccessJobFile().LookUp(JobKeyOf(estimate));
    if (job.jobStatus == JOB_STATUS_CLOSED) {
      // One entry for an estimate, so a job with three estimates is listed three times.
      entries.push_back({job.clientCode, job.jobNumber, job.jobTitleLine1});
    }
  }
  for (const int row : {NOTICE_ROW, PROGRESS_ROW}) display_.ClearRow(row);
  if (moreEstimates) ShowBatchWarning();
  return entries;
}

void ClosedJobSelection::ShowBatchWarning() {
  display_.SetStatusColours();
  display_.Sound(TONE_900);
  display_.PrintAt(NOTICE_ROW, WARNING_COLUMN,
                   "There are more estimates than memory...after completing the current batch");
  display_.PrintAt(NOTICE_ROW + 1, WARNING_COLUMN,
                   "you should post another batch.  Press <Esc> to continue...");
  display_.WaitEnterOrEsc();
  display_.SetNormalColours();
  for (const int row : {NOTICE_ROW, NOTICE_ROW + 1}) display_.ClearRow(row, WARNING_COLUMN);
}

// A job is posted with all its estimates or not at all, so one excluded entry holds it back.
void ClosedJobSelection::FileSelections(const ClosedJobEntries& entries) {
  display_.SetNormalColours();
  display_.ShowProgressMessage(NOTICE_ROW, "Filing selections...");
  // Jobs that need no further pick: first those held back, then those already added. With job A
  // once selected and once excluded, and job B selected twice, A starts in the set and gets no
  // pick, while B's first insert succeeds and its second does not.
  std::set<std::string> settledJobs;
  for (const ClosedJobEntry& entry : entries) {
    if (!entry.entrySelected) settledJobs.insert(JobKeyOf(entry));
  }

  DataFile<PostingPickRecord>& picks = files_.AccessPostingPickFile();
  // The removal and the new picks take effect together at Commit.
  Transaction transaction(files_.Manager());
  picks.RemoveAll("");  // another station may have filed its choice while this one was being made
  int done = 0;
  for (const ClosedJobEntry& entry : entries) {
    if (settledJobs.insert(JobKeyOf(entry)).second) picks.Add({entry.clientCode, entry.jobNumber});
    display_.PrintAt(PROGRESS_ROW, 35, FillTemplate("#####  #####", ++done, entries.size()));
  }
  transaction.Commit();
  display_.Flush();
}

std::string ClosedJobSelection::ChooseNextProgram() {
  if (!chainAbandoned_) return GoOnTo("KRCLOSE2");
  ClearReportOptions();
  EndChain(session_);
  return ReturnToCaller();
}

}  // namespace estimating::krclose
