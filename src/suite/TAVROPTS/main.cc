/*
 * Runs the options form as a program of its own.
 */
#include "suite/TAVROPTS/options_program.h"

int main() { return estimating::Main<estimating::tavropts::OptionsProgram>(); }
