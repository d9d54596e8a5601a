/*
 * Builds the small store that the fault tests starve, damage or kill a station over, and tells
 * afterwards what is left in it. The constructors fill it inside one transaction, and Records()
 * and Outcome() flatten its files into text that can be compared whole or counted by its
 * beginnings. Backup() and Restore() carry the store from one trial to the next as a single file.
 * Make() and Post() do the work in a separate process and hand back what was seen of it, after
 * which ExpectNothingHalfDone() checks job by job that the files agree with each other.
 */
#include "faults/agency.h"

#include <algorithm>
#include <fstream>

#include "reports/write_batch.h"
#include "store/database.h"
#include "support/closed_jobs.h"

namespace estimating {
namespace {

// The fold visits the files in the order of the template arguments, so only results that were
// asked for with the same list can be compared. The file name in front lets CountOf pick out one
// file.
template <class... Record>
Contents ContentsOf(Station& station) {
  Contents contents;
  const auto add = [&](std::string_view fileName, const std::vector<std::string>& images) {
    for (const std::string& image : images) contents.push_back(Concat(fileName, " ", image));
  };
  (add(Record::FILE_NAME, ImagesIn<Record>(station)), ...);
  return contents;
}

int CountOf(const Contents& contents, const std::string& beginning) {
  return static_cast<int>(std::ranges::count_if(
      contents, [&](const std::string& record) { return record.starts_with(beginning); }));
}

// Of jobs 1 to 16 this leaves 5, 10 and 15 open, so the chain has thirteen to post.
bool IsOpenJob(int job) { return job % 5 == 0; }

// Two categories that only this job has, by which its posting can be told from the others'.
std::string PurchaseOf(int job) { return std::to_string(300 + job); }
std::string ExpenseOf(int job) { return std::to_string(500 + job); }

}  // namespace

Agency::Agency() {
  Transaction transaction(Files().Manager());
  EstimatingControlRecord control{.groupDetailLevels = {"1", "1", "1", "1"},
                                  .weightingFactor = "3",
                                  .categoryType1 = {"100", "199"},
                                  .categoryType2 = {"300", "399"},
                                  .defaultJobStatus = "O"};
  // These ranges put 110, 300 and 500 into a group each. The categories 301 to 316 and 501 to 516
  // that ClosingAgency bills fall into the second and the third.
  control.groups[0].ranges[0] = {"100", "199"};
  control.groups[1].ranges[0] = {"300", "399"};
  control.groups[2].ranges[0] = {"500", "599"};
  Add(control);
  Add(ClientRecord{.clientCode = "0001",
                   .clientName = "Harbor Light Bakery",
                   .accountExecutive = "003",
                   .recalculateHow = "B",
                   .nextJobNumber = "0042",
                   .nextEstimateNumber = "0107",
                   .markupHow = "B"});
  Add(EmployeeRecord{.employeeCode = "003", .employeeName = "Ines Calloway"});
  Add(ClassificationRecord{.classificationCode = "BROCH",
                           .group1Slots = {"110"},
                           .group2Slots = {"300"},
                           .group3Slots = {"500"}});
  Add(EstimateAverageRecord{"BROCH", "500", "", "35.00"});
  transaction.Commit();
}

Contents Agency::Records() {
  Database store(StorePath(), {});
  // SQLite answers with the single row "ok" when it finds nothing wrong. No row at all becomes ""
  // below and fails as well.
  Statement check(store, "PRAGMA integrity_check");
  Query verdict(check);
  EXPECT_EQ(verdict.NextRow() ? verdict.Bytes(0) : "", "ok");
  return ContentsOf<EstimateMasterRecord, BillingEstimateLineRecord, BillingEstimateAuditRecord,
                    EstimateRevisionRecord, VendorEstimateRecord, ClientRecord, JobRecord,
                    CampaignRecord, ClassificationRecord, EstimateHistoryRecord,
                    EstimateAverageRecord>(*this);
}

// The last connection to close moves the log into the store.
std::string Agency::Backup() {
  Files().Initialize();
  // Must come before the read, or saves that are still in the log would be missing from the
  // backup.
  Files().Manager().Disconnect();
  return ReadWholeFile(StorePath());
}

void Agency::Restore(const std::string& backup) {
  Files().Manager().Disconnect();
  // A log left behind belongs to the newer store and could be replayed over the older one.
  // StorePath() returns a copy, so += changes nothing lasting.
  for (const char* ending : {"-wal", "-shm"}) std::filesystem::remove(StorePath() += ending);
  std::ofstream(StorePath()) << backup;
}

// The order matters twice: the proposal takes 0108 because the first save took 0107, and tests
// pick entries by position. The list is built once, so references into it stay valid.
const std::vector<Save>& Saves() {
  static const std::vector<Save> saves = {
      {"a new estimate with its job and campaign",
       {"KRHEADER"},
       "<F1>1<Enter><Enter><Enter>broch<Enter>new<Enter>New line<Enter><Enter>Leaflet",
       "<F9>",
       "Creating beginning"},
      {"a proposal",
       {"KRHEADER"},
       "<F1>1<Enter> <Enter><Enter>broch<Enter><Down><Enter>Poster",
       "<F9>",
       "Creating beginning"},
      {"the proposal is given its job",
       {"KRHEADER"},
       "<F4>1<Enter><Enter>108<F9><F2>",
       "<F9>",
       "Updating beginning"},
      {"a line is revised",
       {"KRCUSTM"},
       "<F1>1<Enter>107<Enter><End><F2><Enter>40<Enter>Rush job",
       "<F9>",
       "List of Estimate Records"},
      {"the line is deleted with its comments",
       {"KRCUSTM"},
       "<F1>1<Enter>107<Enter><End><F3>",
       "y",
       "List of Estimate Records"},
      {"an estimate is deleted with its lines", {"KRCUSTM"}, "<F4><F9><F3>y", "x", "0108"},
  };
  return saves;
}

Sight Make(Agency& agency, const Save& save) {
  StationProcess station(agency, save.task);
  station.Type(save.keys);
  EXPECT_THAT(station.Type(save.lastKey).pictures, HasSubstr(save.confirmation));
  // Taken after the process has closed, so that the count of writes, from which the kill tests
  // choose their moments, covers the whole run.
  return station.HangUp();
}

ClosingAgency::ClosingAgency() {
  machine.clock.tick = WriteBatch::LONGEST_HOLD / 5;  // a few estimates to a transaction
  Transaction transaction(Files().Manager());
  for (int past = 1; past <= 3; ++past) Add(PastJob(past, "110", "870601", past));
  for (int job = 1; job <= JOBS; ++job) {
    const std::string key = "0001" + ZeroFilled(job, 4);
    Add(JobWithStatus(key, IsOpenJob(job) ? "O" : "C"));
    // The estimate gets the number of its job, "00010007" giving 0007, which lets
    // ExpectNothingHalfDone look up both by one number.
    Add(EstimateOfJob(key, Right(key, 4)));
    AddDetails(*this, key);
    // The month is (job * 7) % 12 + 1: job 1 is billed in 08, job 2 in 03, job 12 in 01. Twelve
    // jobs in a row meet twelve different months.
    const std::string billed = Concat("87", ZeroFilled(1 + job * 7 % 12, 2), "15");  // in no order
    for (const std::string& category : {std::string("110"), PurchaseOf(job), ExpenseOf(job)}) {
      Add(BilledCost(key, category, billed, {.type6Amount = std::to_string(job * 100)}));
    }
  }
  transaction.Commit();
}

Sight ClosingAgency::Post() {
  const StationProcess station(*this, CHAIN);
  EXPECT_EQ(station.Seen().state, Sight::ENDED) << station.Seen().screen;
  EXPECT_EQ(station.Seen().exitStatus, 0);
  return station.Seen();
}

void ClosingAgency::ExpectNothingHalfDone(const std::string& journal) {
  const Contents records = Records();
  const ClassificationRecord classification = All<ClassificationRecord>().at(0);
  for (int job = 1; job <= JOBS; ++job) {
    const std::string number = ZeroFilled(job, 4);
    SCOPED_TRACE("job " + number);
    const int posted = CountOf(records, "KRHIST BROCH " + PurchaseOf(job));
    const int averaged = CountOf(records, "KRAVERGE BROCH " + ExpenseOf(job));
    const int kept = CountOf(records, "KRMASTER 0001" + number);

    // Both categories of a job go into the history together, and the classification lists the
    // purchase exactly when it is there.
    EXPECT_EQ(CountOf(records, "KRHIST BROCH " + ExpenseOf(job)), posted);
    EXPECT_EQ(classification.Lists(PurchaseOf(job)), posted == 1);
    // One record in each of these goes with the estimate, so the count is 1 while the estimate is
    // kept and 0 once it is removed.
    for (const char* file : {"KRBILEST ", "KRAUDIT2 F", "KRAUDIT2 T", "KRREV ", "KRVENES "}) {
      EXPECT_EQ(CountOf(records, Concat(file, "0001", number)), kept) << file;
    }
    EXPECT_TRUE(kept || (posted && averaged && !IsOpenJob(job)));

    // The journal may lag behind the store but not run ahead of it. With an empty journal these
    // three checks pass, which leaves only the store to be judged.
    const auto tells = [&](const std::string& text) { return journal.find(text) != journal.npos; };
    EXPECT_TRUE(posted || !tells(Concat(number, "  ", number, "  BROCH")));
    EXPECT_TRUE(averaged || !tells(Concat("     BROCH   ", ExpenseOf(job))));
    EXPECT_TRUE(!kept || !tells(Concat("     0001    ", number)));
  }
}

// Narrower than Records(): a difference in the history or the client does not show here.
Contents ClosingAgency::Outcome() {
  return ContentsOf<EstimateAverageRecord, ClassificationRecord, EstimateMasterRecord>(*this);
}

}  // namespace estimating
