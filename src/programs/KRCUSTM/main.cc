/*
 * Hands control to `estimating::Main`, whose result becomes the exit code.
 */
#include "programs/KRCUSTM/customization_program.h"

int main() { return estimating::Main<estimating::krcustm::CustomizationProgram>(); }
