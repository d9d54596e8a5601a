/*
 * Removes the estimates that the chain has posted, together with their dependent records, and
 * journals each one. An estimate must be among those handed on in the session and must also still
 * pass IsJobToPost. ParseReportOptions moves both conditions from the session into members, and
 * the later checks work from those.
 */
#include "programs/KRCLOSE4/estimate_removal.h"

namespace estimating::krclose4 {
namespace {

constexpr ShellOptions SHELL{
    .programTitle = "Remove old Records",
    .reportTitle = "REMOVE ESTIMATE RECORDS",
    .pollsKeys = false,
    .enlargesHandleTable = true,
    .setsSessionMarker = false,
    .progress = {"WORKING ON", {20, 35}, {22, 35}},
};

constexpr std::string_view REMOVAL_LINE = R"(                                 \  \    \  \)";

}  // namespace

EstimateRemoval::EstimateRemoval(Frame& frame) : Posting(frame, SHELL) {}

// The marks are taken out of the session at once, so that no way out of the run hands them on.
void EstimateRemoval::ParseReportOptions() {
  // Both values are read before EndChain, which takes the marks out of the session.
  postAllJobs_ = PostsAllJobs(session_);
  posted_ = PostedEstimates::ReceivedIn(session_);
  EndChain(session_);
}

void EstimateRemoval::PrintPageHeading() {
  PrintJournalHeading("                               Client #  Est #",
                      "                               --------  -----");
}

bool EstimateRemoval::CheckReportRecord(const EstimateMasterRecord& estimate) {
  return posted_.Contains(estimate) && IsJobToPost(files_, estimate, postAllJobs_);
}

void EstimateRemoval::ProcessReportRecord(const EstimateMasterRecord& estimate) {
  RemoveEstimateRecords(KeyOf(estimate));
  // Reached after a successful removal; a master that could not be removed raises an error, and
  // its estimate gets no line.
  NewPageIfExceeding(1);
  output_.PrintLineUsing(REMOVAL_LINE, estimate.clientCode, estimate.estimateNumber);
}

// The dependent records go first and the master last, so the master is still there while its
// records are being removed. Just the master's result is tested: an estimate need not have records
// in the other files.
void EstimateRemoval::RemoveEstimateRecords(const std::string& estimateKey) {
  files_.AccessBillingEstimateAuditFile().RemoveAll(estimateKey);
  files_.AccessEstimateRevisionFile().RemoveAll(estimateKey);
  files_.AccessVendorEstimateFile().RemoveAll(estimateKey);
  files_.AccessBillingEstimateLineFile().RemoveAll(estimateKey);
  if (!files_.AccessEstimateMasterFile().RemoveAll(estimateKey)) {
    throw Error(ERR_POSTING, Concat("Estimate ", DashedKey(estimateKey), " could not be removed."));
  }
}

}  // namespace estimating::krclose4
