/*
 * Starts the billing history report as a program of its own.
 */
#include "programs/KRBILLHX/history_report.h"

int main() { return estimating::Main<estimating::krbillhx::HistoryReport>(); }
