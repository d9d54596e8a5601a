// An operator who presses keys at random, but glances at the screen: a field is mostly given what
// its label asks for, so that the keys get past the checks and as far as the files.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "fuzz/dice.h"
#include "platform/key.h"
#include "platform/screen.h"

namespace estimating::fuzz {

class RandomOperator {
 public:
  // After `keyCount` keys the operator only tries to leave.
  RandomOperator(Dice& dice, int keyCount);

  // `refused`: the last key was answered with a tone.
  Key NextKey(const Screen& screen, bool refused);

  // True when the operator has tried to leave for far longer than any way out takes.
  bool IsTrapped() const;

 private:
  void FillField(const Screen& screen, bool refused);
  void GiveCommand();
  void Leave();
  std::string ValueFor(std::string_view label);
  Key AnyKey();
  void Type(std::string_view text);

  Dice& dice_;
  int keysLeft_;
  int subject_;  // the estimate in the operator's mind, whose codes go together
  std::deque<Key> keys_;
};

}  // namespace estimating::fuzz
