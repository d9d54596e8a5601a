/*
 * Starts the selection of closed jobs as a program of its own.
 */
#include "programs/KRCLOSE/closed_job_selection.h"

int main() { return estimating::Main<estimating::krclose::ClosedJobSelection>(); }
