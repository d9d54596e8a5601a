// Eight processes on the estimates of one client. All of them fill in their forms before any is
// given the key that saves, so they collide on every run; who wins is left to the race.
#include <deque>
#include <map>
#include <numeric>

#include "faults/agency.h"

namespace estimating {
namespace {

using testing::ElementsAreArray;
using testing::UnorderedElementsAreArray;

constexpr int STATIONS = 8;
constexpr std::string_view CHANGED = "Another station changed this record.";

// A test starts the stations, types each up to the point of saving, and lets SaveAtOnce release
// them together. It then compares the number of collisions and the stored records with what the
// confirmed saves alone would have left.
class EightStations : public testing::Test {
 protected:
  void Start(const std::string& program) {
    stations.clear();
    for (int n = 0; n < STATIONS; ++n) stations.emplace_back(agency, Task{program});
  }

  static std::vector<int> Everybody() {
    std::vector<int> all(STATIONS);
    std::iota(all.begin(), all.end(), 0);
    return all;
  }

  // Returns those who were shown `confirmation`. The others must have been shown `refusal`.
  std::vector<int> SaveAtOnce(const std::vector<int>& who, std::string_view confirmation,
                              std::string_view refusal) {
    // The key goes to everybody before anybody's answer is awaited. Waiting inside this loop would
    // let the saves follow one another, and nothing would collide.
    for (const int n : who) stations[n].Send("<F9>");
    std::vector<int> confirmed;
    for (const int n : who) {
      const Sight& seen = stations[n].AwaitRest();
      if (seen.screen.find(refusal) != seen.screen.npos) {
        ++collisions;
        EXPECT_THAT(seen.pictures, Not(HasSubstr(confirmation)));
      } else {
        // A station that shows neither text fails here, yet still counts as confirmed, so the size
        // that the caller asserts is off as well.
        EXPECT_THAT(seen.pictures, HasSubstr(confirmation));
        confirmed.push_back(n);
      }
    }
    return confirmed;
  }

  // Each line was added once, then went from each "F" to its "T", and ends as it is stored.
  void ExpectUnbrokenStories() {
    std::map<std::string, std::vector<BillingEstimateAuditRecord>> stories;
    for (const auto& audit : agency.All<BillingEstimateAuditRecord>()) {
      // Keyed by estimate and category, with the audits of a line kept in the order in which All()
      // gives them.
      stories[Concat(KeyOf(audit), audit.line.billingCategory)].push_back(audit);
    }
    const auto lines = agency.All<BillingEstimateLineRecord>();
    // Equal sizes rule out an audit trail without a line. A line without a trail gets an empty
    // story from the lookup below, and its size of 0 fails the test for an odd number.
    EXPECT_EQ(stories.size(), lines.size());
    for (const BillingEstimateLineRecord& line : lines) {
      SCOPED_TRACE(RecordText(line));
      const auto& story = stories[Concat(KeyOf(line), line.billingCategory)];
      // One addition and a pair for each revision: a line revised three times has 7 records. The
      // assertion also keeps story[0] and story[from + 1] within bounds.
      ASSERT_EQ(story.size() % 2, 1);
      EXPECT_EQ(story[0].auditAction, AUDIT_KIND_ADDED);
      for (size_t from = 1; from < story.size(); from += 2) {
        // The image before a revision must equal the image after the one before it: story[3]
        // repeats the line of story[2]. Had two stations saved over the same old line, the chain
        // would break here.
        EXPECT_EQ(RecordText(story[from]), Concat("F", RecordText(story[from - 1].line)));
        EXPECT_EQ(story[from + 1].auditAction, AUDIT_KIND_REVISED);
      }
      EXPECT_EQ(RecordText(story.back().line), RecordText(line));
    }
  }

  // Declared before the stations, so it is destroyed after them and its folder outlasts the
  // processes that work in it.
  Agency agency;
  // A deque builds each process in place and does not move those it already has when it grows.
  std::deque<StationProcess> stations;
  int collisions = 0;
};

// Rounds with offered numbers let one station through, and rounds with typed numbers let all eight
// through, so 3 * 1 + 3 * 8 = 27 estimates are stored in the end.
TEST_F(EightStations, OpenEstimatesAtOnce) {
  constexpr int ROUNDS = 6;
  std::vector<std::string> confirmed;  // as job, estimate and description
  int nextJob = 42;
  int nextEstimate = 107;
  Start("KRHEADER");
  for (int round = 0; round < ROUNDS; ++round) {
    // In turn, all take the numbers that they are offered, and all type numbers of their own.
    const bool offered = round % 2 == 0;
    std::vector<std::string> entered;
    for (int n = 0; n < STATIONS; ++n) {
      const std::string job = ZeroFilled(offered ? nextJob : nextJob + n, 4);
      // Typed numbers run from 1000 to 1007, 3000 to 3007 and 5000 to 5007, far from the offered
      // ones, which stay below 0134.
      const std::string estimate = ZeroFilled(offered ? nextEstimate : 1000 * round + n, 4);
      const std::string description = Concat("Station ", std::to_string(n));
      stations[n].Type(Concat("<F1>1<Enter>", offered ? "" : job, "<Enter>",
                              offered ? "" : estimate, "<Enter>broch<Enter><Down><Enter>",
                              description));
      entered.push_back(Concat(job, estimate, description));
    }
    const std::vector<int> saved =
        SaveAtOnce(Everybody(), "Creating beginning", "Estimate for this Client-Job exists.");
    ASSERT_THAT(saved, SizeIs(offered ? 1 : STATIONS));
    for (const int n : saved) confirmed.push_back(entered[n]);
    for (int n = 0; n < STATIONS; ++n) {
      // A refused station needs one <Esc> more to get back to where the next round starts.
      stations[n].Type(std::ranges::count(saved, n) ? "<Esc>" : "<Esc><Esc>");
    }

    nextJob += static_cast<int>(saved.size());
    // The client's next estimate moves on by one for each save, even when the number was typed.
    // After round 0 the client stands at 0043 and 0108, after round 1 at 0051 and 0116.
    nextEstimate += static_cast<int>(saved.size());
    const ClientRecord client = agency.All<ClientRecord>().at(0);
    EXPECT_EQ(client.nextJobNumber, ZeroFilled(nextJob, 4));
    EXPECT_EQ(client.nextEstimateNumber, ZeroFilled(nextEstimate, 4));
  }
  // Seven are refused in each of the three offered rounds, which makes 21.
  EXPECT_EQ(collisions, ROUNDS / 2 * (STATIONS - 1));

  std::vector<std::string> stored;
  std::vector<std::string> jobsDue;
  std::vector<std::string> linesDue;
  for (const auto& estimate : agency.All<EstimateMasterRecord>()) {
    const std::string_view description = TrimRight(estimate.jobDescription);
    stored.push_back(Concat(estimate.jobNumber, estimate.estimateNumber, description));
    jobsDue.push_back(Concat(estimate.jobNumber, description));
    for (const char* category : {"110", "300", "500"}) {
      linesDue.push_back(Concat(KeyOf(estimate), category, estimate.jobNumber));
    }
  }
  // Compared without regard to order, as the race decides who is stored. A refused save that left
  // an estimate, a job or a line behind would show as one too many.
  EXPECT_THAT(stored, UnorderedElementsAreArray(confirmed));

  std::vector<std::string> jobs;
  for (const auto& job : agency.All<JobRecord>()) {
    jobs.push_back(Concat(job.jobNumber, TrimRight(job.jobDescription)));
  }
  EXPECT_THAT(jobs, UnorderedElementsAreArray(jobsDue));
  std::vector<std::string> lines;
  for (const auto& line : agency.All<BillingEstimateLineRecord>()) {
    lines.push_back(Concat(KeyOf(line), line.billingCategory, line.jobNumber));
  }
  // Here the order counts: lines must come estimate by estimate, and by category within each.
  EXPECT_THAT(lines, ElementsAreArray(linesDue));
  ExpectUnbrokenStories();
}

// Each adds its own digit to the description that it is shown, and tries until it has got through.
TEST_F(EightStations, ChangeOneEstimateAtOnce) {
  Make(agency, Saves().front());
  Start("KRHEADER");
  for (StationProcess& station : stations) station.Type("<F4><F9><F2>");

  std::string description = "Leaflet";
  for (std::vector<int> waiting = Everybody(); !waiting.empty();) {
    for (const int n : waiting) {
      // Whoever was refused must by now be shown the winner's text. If station 3 wins and then
      // station 5, the description goes from "Leaflet" to "Leaflet3" to "Leaflet35".
      ASSERT_THAT(stations[n].Seen().screen, HasSubstr(description));
      stations[n].Type(Concat("<Down><Enter>", description, std::to_string(n)));
    }
    const std::vector<int> saved = SaveAtOnce(waiting, "Updating beginning", CHANGED);
    ASSERT_THAT(saved, SizeIs(1));
    description += std::to_string(saved[0]);
    std::erase(waiting, saved[0]);
    // Answers the refusal, which brings up the record as it now is for the next attempt.
    for (const int n : waiting) stations[n].Type("x");
    EXPECT_EQ(agency.All<EstimateMasterRecord>().at(0).jobDescription, description);
  }
  // 7 are refused in the first round, then 6, and so on down to 0: 28 in all.
  EXPECT_EQ(collisions, STATIONS * (STATIONS - 1) / 2);
  EXPECT_THAT(agency.All<BillingEstimateLineRecord>(), SizeIs(3));
  ExpectUnbrokenStories();
}

// Four stations to a line, so that in every round two saves succeed and six collide.
TEST_F(EightStations, ReviseTheSameLinesAtOnce) {
  constexpr int ROUNDS = 20;
  Make(agency, Saves().at(0));
  Make(agency, Saves().at(1));
  const auto estimateOf = [](int n) { return n % 2 == 0 ? "0107" : "0108"; };
  Start("KRCUSTM");
  for (int n = 0; n < STATIONS; ++n) {
    stations[n].Type(Concat("<F1>1<Enter>", estimateOf(n), "<Enter><End><F2>"));
  }

  std::map<std::string, std::vector<std::string>> confirmed;  // the amounts, by estimate
  for (int round = 1; round <= ROUNDS; ++round) {
    // Unique over the whole test: station 5 in round 3 enters 305.00. It is typed as the amount
    // and again as the comment, so both files can be traced to one save.
    const auto amountOf = [&](int n) { return Concat(std::to_string(100 * round + n), ".00"); };
    for (int n = 0; n < STATIONS; ++n) {
      stations[n].Type(Concat("<Enter>", amountOf(n), "<Enter>", amountOf(n)));
    }
    const std::vector<int> saved = SaveAtOnce(Everybody(), "List of Estimate Records", CHANGED);
    ASSERT_THAT(saved, SizeIs(2));
    for (const int n : saved) confirmed[estimateOf(n)].push_back(amountOf(n));
    for (int n = 0; n < STATIONS; ++n) {
      // The winners open the line again, while the others answer the refusal.
      stations[n].Type(std::ranges::count(saved, n) ? "<F2>" : "x");
    }
  }
  EXPECT_EQ(collisions, ROUNDS * (STATIONS - 2));

  std::map<std::string, std::vector<std::string>> audited;
  for (const auto& audit : agency.All<BillingEstimateAuditRecord>()) {
    if (audit.auditAction != AUDIT_KIND_REVISED) continue;
    audited[Concat(audit.line.estimateNumber)].emplace_back(Trim(audit.line.estimatedAmount));
  }
  // One save per estimate and round succeeds, so the order of the amounts is settled and is
  // compared too. The comments below must match the same list, or a save was stored in part.
  EXPECT_EQ(audited, confirmed);
  std::map<std::string, std::vector<std::string>> commented;
  for (const auto& revision : agency.All<EstimateRevisionRecord>()) {
    commented[Concat(revision.estimateNumber)].emplace_back(Trim(revision.rangeComments));
  }
  EXPECT_EQ(commented, confirmed);
  ExpectUnbrokenStories();
}

}  // namespace
}  // namespace estimating
