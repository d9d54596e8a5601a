/*
 * Runs EstimateRemoval as a program; Main's result is the exit code.
 */
#include "programs/KRCLOSE4/estimate_removal.h"

int main() { return estimating::Main<estimating::krclose4::EstimateRemoval>(); }
