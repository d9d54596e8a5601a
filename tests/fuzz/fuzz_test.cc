// Random keys and options into every program, on sound data and on junk. The seeds are fixed; for a
// longer search, or to repeat one seed, name others:
//
//   FUZZ_FIRST_SEED=1000 FUZZ_SEEDS=500 build/sanitize/tests/fuzz_test
#include <cstdlib>
#include <iostream>

#include "fuzz/trial.h"

namespace estimating::fuzz {
namespace {

constexpr int SEEDS = 4;
// A changed form sends the same keys another way, so further seeds may make up for a deed missed.
constexpr int SPARE_SEEDS = 40;
constexpr int FORM_KEYS = 1500;
constexpr int BATCH_KEYS = 150;

struct Target {
  std::string program;
  int keyCount;
  // What the runs on sound data must get to, or they prove little. KRCUSTM and KRMEANS reach their
  // records only by way of their lists.
  std::vector<std::string> deeds;
};

void PrintTo(const Target& target, std::ostream* out) { *out << target.program; }

Target Form(const std::string& program, const std::string& file) {
  return {program,
          FORM_KEYS,
          {Concat(program, " adds to ", file), Concat(program, " changes ", file),
           Concat(program, " removes from ", file)}};
}

Target Report(const std::string& program) {
  return {program, BATCH_KEYS, {program + " lists the sample", program + " starts TAVDISPL"}};
}

std::vector<Target> Targets() {
  return {
      Form("KRHEADER", "KRMASTER"),
      Form("KRSUPPLY", "KRVENES"),
      Form("KRGROUPS", "KRCLASS"),
      Form("KRMEANS", "KRAVERGE"),
      Form("KRPAST", "KRHIST"),
      {"KRCUSTM",
       FORM_KEYS,
       {"KRCUSTM changes KRBILEST", "KRCUSTM adds to KRAUDIT2", "KRCUSTM removes from KRBILEST"}},
      {"KRSETUP", FORM_KEYS, {"KRSETUP changes KRCONTRL"}},
      Report("KRPROGRS"),
      Report("KRVERRPT"),
      Report("KRBRIEF"),
      Report("KRMEANRP"),
      Report("KRBILLHX"),
      Report("KRGRPLST"),
      {"KRCLOSE", BATCH_KEYS, {"KRCLOSE adds to KRPICK", "KRCLOSE4 removes from KRMASTER"}},
      {"KRCLOSE2", BATCH_KEYS, {"KRCLOSE2 adds to KRHIST"}},
      {"KRCLOSE3", BATCH_KEYS, {"KRCLOSE3 starts KRCLOSE4"}},
      {"KRCLOSE4", BATCH_KEYS, {"KRCLOSE4 starts KRMENU"}},
      {"KRTOTRAF", BATCH_KEYS, {"KRTOTRAF adds to KWMASTER"}},
      {"KRSWEEP", BATCH_KEYS, {"KRSWEEP removes from KRMASTER", "KRSWEEP removes from KRHIST"}},
      {"TAVROPTS", FORM_KEYS, {"TAVROPTS starts KRPROGRS", "TAVROPTS starts KRSWEEP"}},
      {"TAVDISPL", BATCH_KEYS, {"TAVDISPL starts "}},
  };
}

int NumberFromEnvironment(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value ? std::stoi(value) : otherwise;
}

class RandomWork : public testing::TestWithParam<Target> {
 protected:
  void TrySeeds(Data data, int count) {
    for (; count > 0 && !HasFailure(); --count) {
      std::cout << "seed " << seed_ << std::endl;  // at once, for a crash leaves no other trace
      Trial trial(seed_++, data);
      trial.Work(GetParam().program, GetParam().keyCount);
      deeds.insert(trial.Deeds().begin(), trial.Deeds().end());
    }
  }

  const int seeds = NumberFromEnvironment("FUZZ_SEEDS", SEEDS);
  std::set<std::string> deeds;

 private:
  int seed_ = NumberFromEnvironment("FUZZ_FIRST_SEED", 1);
};

TEST_P(RandomWork, LeavesSoundDataSound) {
  const auto gotEverywhere = testing::IsSupersetOf(GetParam().deeds);
  TrySeeds(Data::SOUND, seeds);
  for (int spare = SPARE_SEEDS; spare > 0 && !testing::Value(deeds, gotEverywhere); --spare) {
    TrySeeds(Data::SOUND, 1);
  }
  EXPECT_THAT(deeds, gotEverywhere);
}

TEST_P(RandomWork, SurvivesSpoiltRecords) { TrySeeds(Data::SPOILT, seeds); }

TEST_P(RandomWork, SurvivesRandomRecords) { TrySeeds(Data::RANDOM, seeds); }

INSTANTIATE_TEST_SUITE_P(Fuzz, RandomWork, testing::ValuesIn(Targets()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace estimating::fuzz
