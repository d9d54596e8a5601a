/*
 * Hands control to Main, instantiated for the Open Estimates program.
 */
#include "programs/KRHEADER/open_estimates.h"

int main() { return estimating::Main<estimating::krheader::OpenEstimatesProgram>(); }
