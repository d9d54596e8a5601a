/*
 * Hands control to `estimating::Main`, whose result becomes the exit code.
 */
#include "programs/KRGROUPS/classification_program.h"

int main() { return estimating::Main<estimating::krgroups::ClassificationProgram>(); }
