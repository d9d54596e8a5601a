// kill -9 in the middle of a write: to the log, or from the log into the store.
#include <csignal>
#include <map>
#include <random>
#include <set>

#include "faults/agency.h"

namespace estimating {
namespace {

using testing::AnyOf;

// The first and the last of a run's writes, and one by chance in each of `count` equal stretches.
std::set<int> Moments(int writes, int count) {
  // Seeded with the number of writes, so the same number gives the same moments again. It must not
  // be 0, as it is a divisor below; the callers assert that first.
  std::mt19937 chance(writes);
  std::set<int> moments = {1, writes};
  for (int stretch = 0; stretch < count; ++stretch) {
    // With 100 writes and 8 stretches, stretch 0 gives 1 to 13 and stretch 7 gives 88 to 100. When
    // there are few writes, moments coincide and the set drops the repeats.
    moments.insert(1 + (stretch * writes + static_cast<int>(chance() % writes)) / count);
  }
  return moments;
}

TEST(AKill, LeavesAllOfASaveOrNothingAndAllOfOneThatWasConfirmed) {
  Agency agency;
  for (const Save& save : Saves()) {
    SCOPED_TRACE(save.name);
    const Contents before = agency.Records();
    const std::string backup = agency.Backup();
    const int writes = Make(agency, save).writes;
    const Contents after = agency.Records();
    ASSERT_NE(after, before);
    ASSERT_GT(writes, 0);

    std::set<Contents> left;
    for (const int moment : Moments(writes, 8)) {
      SCOPED_TRACE(testing::Message() << "killed in write " << moment << " of " << writes);
      agency.Restore(backup);
      StationProcess station(agency, save.task, {.killedInWrite = moment});
      // The kill may come while the form is still being filled in. The confirmation counts only if
      // the station was waiting for its last key.
      const bool atLastKey = station.Type(save.keys).state == Sight::WAITING;
      const std::string pictures = station.Type(save.lastKey).pictures;
      const bool confirmed = atLastKey && pictures.find(save.confirmation) != pictures.npos;
      // Some writes come only as the station closes, so the kill is certain only after hanging up.
      ASSERT_EQ(station.HangUp().exitStatus, 128 + SIGKILL);

      const Contents found = agency.Records();
      left.insert(found);
      // Once confirmed, the save has to be there. Unconfirmed, it may be there or not, but not in
      // part.
      ASSERT_THAT(found, AnyOf(after, confirmed ? after : before));
      if (found == after) continue;
      // Made again after a kill that undid it, so the store ends each round complete and the next
      // save can build on it.
      Make(agency, save);
      ASSERT_EQ(agency.Records(), after);
    }
    EXPECT_THAT(left, SizeIs(2)) << "kills before the commit, and after it";
  }
}

TEST(AKill, InASaveNeitherHoldsUpNorMisleadsAStationThatIsAtWork) {
  const Save& save = Saves().front();
  Agency agency;
  const std::string backup = agency.Backup();
  Make(agency, save);
  const Contents after = agency.Records();

  // Both want the same number, so the survivor gets it only if nothing is left of the other's save.
  for (int moment = 1; moment < 1000; moment += 3) {
    SCOPED_TRACE(testing::Message() << "killed in write " << moment);
    agency.Restore(backup);
    StationProcess survivor(agency, save.task);
    StationProcess victim(agency, save.task, {.killedInWrite = moment});
    survivor.Type(save.keys);
    victim.Type(save.keys);
    // The victim got through, so this moment lies beyond its last write and the search is over. By
    // then at least the kills in writes 1, 4, 7 and 10 must have happened.
    if (victim.Type(save.lastKey).state != Sight::KILLED) {
      EXPECT_GT(moment, 10);
      break;
    }
    ASSERT_THAT(survivor.Type(save.lastKey).pictures, HasSubstr(save.confirmation));
    ASSERT_EQ(agency.Records(), after);
  }
}

TEST(AKill, InThePostingChainIsPutRightByRunningItAgain) {
  ClosingAgency agency;
  const std::string backup = agency.Backup();
  const int writes = agency.Post().writes;
  const Contents undisturbed = agency.Outcome();
  // Jobs 5, 10 and 15.
  ASSERT_THAT(agency.All<EstimateMasterRecord>(), SizeIs(3)) << "those of the open jobs";
  ASSERT_GT(writes, 0);

  std::map<std::string, std::set<Contents>> left;
  for (const int moment : Moments(writes, 30)) {
    SCOPED_TRACE(testing::Message() << "killed in write " << moment << " of " << writes);
    agency.Restore(backup);
    const Sight killed = StationProcess(agency, CHAIN, {.killedInWrite = moment}).Seen();
    ASSERT_EQ(killed.exitStatus, 128 + SIGKILL);
    agency.ExpectNothingHalfDone(killed.printed);
    // Sorted by the program that was running when the kill came, to judge below how well the
    // moments were spread.
    left[killed.program].insert(agency.Records());

    agency.Post();
    // The empty journal leaves only the store to be checked.
    agency.ExpectNothingHalfDone("");
    ASSERT_EQ(agency.Outcome(), undisturbed);
  }
  for (const char* program : {"KRCLOSE2", "KRCLOSE3", "KRCLOSE4"}) {
    // Two different states could be just those before and after the step; a third shows that a
    // kill came in between. A program that was never hit has an empty set and fails.
    EXPECT_GT(left[program].size(), 2) << "no kill found " << program << " part of the way";
  }
}

}  // namespace
}  // namespace estimating
