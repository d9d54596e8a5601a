#include "programs/KRVERRPT/verification_report.h"

int main() { return estimating::Main<estimating::krverrpt::VerificationReport>(); }
