/*
 * Runs HistoryPosting as a program; Main's result is the exit code.
 */
#include "programs/KRCLOSE2/history_posting.h"

int main() { return estimating::Main<estimating::krclose2::HistoryPosting>(); }
