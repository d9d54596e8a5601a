/*
 * Hands CompletenessReport to Main, whose result becomes the exit code.
 */
#include "programs/KRPROGRS/completeness_report.h"

int main() { return estimating::Main<estimating::krprogrs::CompletenessReport>(); }
