/*
 * Runs AveragesUpdate as a program; Main's result is the exit code.
 */
#include "programs/KRCLOSE3/averages_update.h"

int main() { return estimating::Main<estimating::krclose3::AveragesUpdate>(); }
