// One seed's worth of random work at a station. Whatever the keys, options and records, a program
// must not crash, hang, keep its operator from leaving, or meet a fault of its own making.
#pragma once

#include <set>
#include <string>

#include "fuzz/dice.h"
#include "fuzz/stored_data.h"
#include "support/station.h"

namespace estimating::fuzz {

class Trial {
 public:
  Trial(unsigned seed, Data data);

  // Starts `program` again and again, and those it hands over to, until `keyCount` keys are spent.
  void Work(const std::string& program, int keyCount);

  // How far the runs on sound data got: "KRPAST adds to KRHIST", "KRBRIEF lists the sample",
  // "KRCLOSE starts KRCLOSE2".
  const std::set<std::string>& Deeds() const { return deeds_; }

 private:
  void Run(const std::string& program);
  std::string Interruption();
  void LookForErrors(std::string_view text);
  void NoteDeeds(const std::string& program);
  void LeaveReportFile();

  Dice dice_;
  Data data_;
  Station station_;
  Contents contents_;
  int keysLeft_ = 0;
  std::set<std::string> deeds_;
};

}  // namespace estimating::fuzz
