#include "programs/KRTOTRAF/traffic_posting.h"

int main() { return estimating::Main<estimating::krtotraf::TrafficPosting>(); }
