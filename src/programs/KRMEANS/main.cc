/*
 * Hands AveragesProgram to the shared Main template, which runs it.
 */
#include "programs/KRMEANS/averages_program.h"

int main() { return estimating::Main<estimating::krmeans::AveragesProgram>(); }
