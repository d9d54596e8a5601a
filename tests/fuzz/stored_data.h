// The data under a run: the sample agency, sound or not, and what has become of it.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "fuzz/dice.h"
#include "support/station.h"

namespace estimating::fuzz {

// The records of each file, by the file's name.
using Contents = std::map<std::string_view, std::vector<std::string>>;

enum class Data {
  SOUND,
  SPOILT,  // some bytes are junk, but not those of the keys, so the files still join
  RANDOM,  // records are missing, and others are junk from some point on or altogether
};

void LoadSample(Station& station, Data data, Dice& dice);

Contents ReadContents(RecordManager& manager);

// What was done to the files: "adds to KRHIST", "changes KRHIST", "removes from KRHIST".
std::set<std::string> Differences(const Contents& before, const Contents& after);

// Numbers are numbers, each in its one form, and each "F" of the audit trail has its "T".
void ExpectSoundData(Station& station);

}  // namespace estimating::fuzz
