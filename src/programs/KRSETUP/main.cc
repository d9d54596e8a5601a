/*
 * Runs ControlProgram through the shared Main and returns its result.
 */
#include "programs/KRSETUP/control_program.h"

int main() { return estimating::Main<estimating::krsetup::ControlProgram>(); }
