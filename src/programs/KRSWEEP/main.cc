#include "programs/KRSWEEP/purge.h"

int main() { return estimating::Main<estimating::krsweep::Purge>(); }
