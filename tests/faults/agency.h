// The agency that the faults befall, and the work that it is doing when they do.
#pragma once

#include <string>
#include <vector>

#include "faults/station_process.h"

namespace estimating {

// Each record as it is stored, behind the name of its file.
using Contents = std::vector<std::string>;

// Client 0001 is next given job 0042 and estimate 0107. A "BROCH" has the lines 110, 300 and 500.
class Agency : public Station {
 public:
  Agency();

  // Of every file that a save or the chain writes. Expects the store to be sound, indexes included.
  Contents Records();

  // The store as one file, which it is while no station is at work.
  std::string Backup();
  void Restore(const std::string& backup);

  std::filesystem::path StorePath() const { return Folder() / RecordManager::STORE_NAME; }
};

// One save of each kind that writes to several files. Each builds on those before it.
struct Save {
  const char* name;
  Task task;
  const char* keys;
  const char* lastKey;       // the one that saves
  const char* confirmation;  // shown after it once the save is made
};
const std::vector<Save>& Saves();

// Makes the save, undisturbed, in a process of its own.
Sight Make(Agency& agency, const Save& save);

// An agency with jobs to post, more than its history keeps, and open ones between them.
class ClosingAgency : public Agency {
 public:
  static constexpr int JOBS = 16;

  ClosingAgency();

  // Runs the chain over all closed jobs.
  Sight Post();

  // No estimate is half posted or half removed, or removed without being posted and averaged, and
  // `journal` tells of nothing that is not in the store.
  void ExpectNothingHalfDone(const std::string& journal);

  // The averages, the classification and the estimates that are left.
  Contents Outcome();
};

inline const Task CHAIN{"KRCLOSE", "Y"};

}  // namespace estimating
