/*
 * Starts the abbreviated estimate listing as a program of its own.
 */
#include "programs/KRBRIEF/abbreviated_listing.h"

int main() { return estimating::Main<estimating::krbrief::AbbreviatedListing>(); }
