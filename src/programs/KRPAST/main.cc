/*
 * Hands HistoryProgram to Main, whose result becomes the exit code.
 */
#include "programs/KRPAST/history_program.h"

int main() { return estimating::Main<estimating::krpast::HistoryProgram>(); }
