/*
 * Fills the tables of categories, clients and closed jobs, with a progress message before each,
 * and takes from them the names shown beside a record's codes. Each name comes out at NAME_WIDTH,
 * so all three take the same space.
 */
#include "programs/KRPAST/history_names.h"

namespace estimating::krpast {
namespace {

constexpr size_t MOST_CATEGORIES = 200;
constexpr size_t MOST_CLIENTS = 100;
constexpr size_t MOST_CLOSED_JOBS = 200;

}  // namespace

void HistoryNames::LoadLookupTables(Display& display) {
  display.ShowProgressMessage(7, "*** Reading Billing Categories/Employees ***");
  categories_.Load(MOST_CATEGORIES);
  display.ShowProgressMessage(9, "*** Reading Clients ***");
  clients_.Load(MOST_CLIENTS);
  display.ShowProgressMessage(11, "*** Reading Closed Jobs ***");
  // The filter admits closed jobs only, so the title of an open job is not loaded here.
  closedJobs_.Load(MOST_CLOSED_JOBS,
                   [](const JobRecord& job) { return job.jobStatus.View() == JOB_STATUS_CLOSED; });
}

std::string HistoryNames::CategoryName(const EstimateHistoryRecord& record) {
  return LeftAligned(categories_.LookUp(record.billingCategory).categoryName, NAME_WIDTH);
}

std::string HistoryNames::ClientName(const EstimateHistoryRecord& record) {
  return LeftAligned(clients_.LookUp(record.clientCode).clientName, NAME_WIDTH);
}

std::string HistoryNames::JobTitle(const EstimateHistoryRecord& record) {
  // The key is built by JobKeyOf from the history record, as it is when CheckJob reads the job
  // file.
  return LeftAligned(closedJobs_.LookUp(JobKeyOf(record)).jobTitleLine1, NAME_WIDTH);
}

}  // namespace estimating::krpast
