// What a program finds in the session block when it starts.
#pragma once

#include <string_view>

#include "fuzz/dice.h"
#include "support/station.h"

namespace estimating::fuzz {

// The agency's modules and the order of its dates.
void SetSwitches(Station& station, Dice& dice);

// The options and the hand-over message: mostly what `program` might be given, else junk.
void SetMessages(SessionBlock& session, std::string_view program, Dice& dice);

}  // namespace estimating::fuzz
