#include "programs/KRSUPPLY/vendor_estimates_program.h"

int main() { return estimating::Main<estimating::krsupply::VendorEstimatesProgram>(); }
