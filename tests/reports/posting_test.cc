/*
 * Runs a small posting program over client records to check how work is split into transactions.
 * Each record is first checked and, if it needs work, processed under the store's lock; journal
 * lines and after-commit actions count only once their batch is committed. The pauses in the
 * program move the station's clock, which decides when a batch ends.
 */
#include "reports/posting.h"

#include "reports/weight_factor.h"
#include "support/report_text.h"

namespace estimating {
namespace {

using namespace std::chrono_literals;

// Removes the clients that are not named "Keep". Each takes 60 ms; one named "Broken" fails.
class ClientRemoval final : public Posting<ClientRecord> {
 public:
  ClientRemoval(Frame& frame, std::function<void(const ClientRecord&)> onCheck)
      : Posting(frame, {.reportTitle = "REMOVAL"}), onCheck_(std::move(onCheck)) {}

 private:
  void SetUpReportHeadings() override { PrintJournalHeading("Client", "------"); }
  // The hook runs before the pause, so it sees the lock as it was when the check began.
  bool CheckReportRecord(const ClientRecord& client) override {
    if (onCheck_) onCheck_(client);
    frame_.GetMachine().GetClock().Pause(client.clientName == "Keep" ? 60ms : 0ms);
    return client.clientName != "Keep";
  }
  void ProcessReportRecord(const ClientRecord& client) override {
    DrivingFile().RemoveAll(client.clientCode);
    output_.PrintLine(client.clientCode);
    // Adds one plus sign for each removal that was really committed, so the message can be
    // compared with the journal.
    batch_.AfterCommit([this] { session_.handOverMessage += "+"; });
    frame_.GetMachine().GetClock().Pause(60ms);
    // Fails only after the record is removed and its line printed, so that both have to be taken
    // back.
    if (client.clientName == "Broken") throw Error(ERR_POSTING, "Broken.");
  }

  std::function<void(const ClientRecord&)> onCheck_;
};

const ReportLines HEADING = {
    "<NORMAL>",
    "21DEC87  14:05                      REMOVAL                           Page    1",
    "KQ                             Acme Advertising                                ",
    "",
    "",
    "",
    "Client",
    "------",
};

class PostingRun : public testing::Test {
 protected:
  void Run(const std::vector<std::string>& names, std::string_view keys = "") {
    SetUpForReports(station);
    int code = 0;
    for (const std::string& name : names) {
      station.Add(ClientRecord{.clientCode = ZeroFilled(++code, 4), .clientName = name});
    }
    station.Run([this](Frame& frame) { return std::make_unique<ClientRemoval>(frame, onCheck); },
                keys);
  }

  bool StoreIsLocked() {
    // A second manager with no waiting time fails at once if the lock is held, instead of waiting
    // for the run that asks. If it gets the lock, the transaction gives it back on return.
    RecordManager impatient(station.Folder(), 0ms);
    try {
      const Transaction transaction(impatient);
      return false;
    } catch (const Error&) {
      return true;
    }
  }

  Station station;
  std::function<void(const ClientRecord&)> onCheck;
};

// The first two removals were committed together before the third began. C shares a batch with
// Broken, so it comes back as well: two lines, two plus signs, two records left.
TEST_F(PostingRun, AnErrorUndoesItsBatchAndTheJournalShowsOnlyWhatWasCommitted) {
  Run({"A", "B", "C", "Broken"});
  EXPECT_THAT(station.Text(), HasSubstr("Error 90"));
  EXPECT_FALSE(StoreIsLocked());
  station.Type("x");
  EXPECT_EQ(LinesOf(station.Printed()), Joined({HEADING, {"0001", "0002"}}));
  EXPECT_THAT(station.All<ClientRecord>(), SizeIs(2));
  EXPECT_EQ(station.session.handOverMessage, "++");
}

// The lock is probed at every output and while the program waits for F10. Esc then ends the run
// after four committed removals, which leaves the fifth client.
TEST_F(PostingRun, NeitherTheOperatorNorThePrinterIsAwaitedUnderTheLock) {
  station.machine.beforeOutput = [this] { EXPECT_FALSE(StoreIsLocked()); };
  Run({"A", "B", "C", "D", "E"}, "<Idle><!F10>");
  EXPECT_FALSE(StoreIsLocked());
  station.Type("<F10><Idle><Idle><!Esc>");
  EXPECT_EQ(LinesOf(station.Printed()),
            Joined({HEADING,
                    {"0001", "0002", "0003", "0004",
                     "*****  PRINTING TERMINATED BY THE OPERATOR *****<NORMAL><EJECT>"}}));
  EXPECT_THAT(station.All<ClientRecord>(), SizeIs(1));
}

TEST_F(PostingRun, TheLockIsNotKeptThroughRecordsThatNeedNoWork) {
  std::map<std::string, bool> locked;
  onCheck = [&](const ClientRecord& client) {
    // A record that needs work is checked twice, before and under the lock. Since emplace keeps
    // the first answer, 0002 shows as unlocked; 0003 still falls into the batch opened for it, and
    // 0004 comes after its end.
    locked.emplace(client.clientCode.View(), StoreIsLocked());
  };
  Run({"Keep", "A", "Keep", "Keep"});
  EXPECT_EQ(locked, (std::map<std::string, bool>{
                        {"0001", false}, {"0002", false}, {"0003", true}, {"0004", false}}));
  // Three kept records and one removal take 60 ms each, and the pause between batches is added
  // once.
  EXPECT_EQ(station.machine.clock.elapsed, 4 * 60ms + WriteBatch::GAP);
}

// The change is made during the first check, which still sees A. The check under the lock must
// read the record again and find Keep.
TEST_F(PostingRun, ARecordThatChangedBeforeTheLockWasTakenIsJudgedAgain) {
  onCheck = [this](const ClientRecord& client) {
    if (client.clientName != "A") return;
    station.Replace(ClientRecord{.clientCode = client.clientCode, .clientName = "Keep"});
  };
  Run({"A"});
  EXPECT_THAT(station.All<ClientRecord>(), SizeIs(1));
}

// With no control record at all the read fails too, and does not fall back on a default.
TEST(WeightFactor, MustBeThereAndLieBetween1And40) {
  Station station;
  EXPECT_THROW(ReadWeightFactor(station.Files()), Error);
  station.Add(EstimatingControlRecord{.weightingFactor = "40"});
  EXPECT_EQ(ReadWeightFactor(station.Files()), 40);
  for (const char* factor : {"", "0", "41"}) {
    station.Replace(EstimatingControlRecord{.weightingFactor = factor});
    EXPECT_THROW(ReadWeightFactor(station.Files()), Error) << factor;
  }
}

}  // namespace
}  // namespace estimating
