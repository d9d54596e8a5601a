/*
 * Hands AveragesReport to the shared Main template, which runs the report.
 */
#include "programs/KRMEANRP/averages_report.h"

int main() { return estimating::Main<estimating::krmeanrp::AveragesReport>(); }
