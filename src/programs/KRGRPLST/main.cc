/*
 * Runs the classification list through the shared Main and returns its result as the exit status.
 */
#include "programs/KRGRPLST/classification_list.h"

int main() { return estimating::Main<estimating::krgrplst::ClassificationList>(); }
