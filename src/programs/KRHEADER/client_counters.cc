/*
 * Moves a client's next job and next estimate numbers forward once an estimate has used them,
 * reading the client record again before each change.
 */
#include "programs/KRHEADER/client_counters.h"

namespace estimating::krheader {
namespace {

constexpr int LAST_NUMBER = 9999;

Text<4> NumberAfter(std::string_view number) {
  const int value = IntegerOf(number);
  // The count wraps round: 0041 gives 0042, while 9999, like a value that is not positive, gives
  // 0001.
  return ZeroFilled(value > 0 && value < LAST_NUMBER ? value + 1 : 1, 4);
}

}  // namespace

void AdvanceClientJobCounter(DataFiles& files, const EstimateMasterRecord& estimate) {
  auto& client = files.AccessClientFile();
  if (IsBlank(estimate.jobNumber) || !client.ReadEqual(estimate.clientCode)) return;
  // Compared as text, which follows numeric order only while both are zero-filled to four digits.
  if (estimate.jobNumber.View() < client->nextJobNumber.View()) return;
  client->nextJobNumber = NumberAfter(estimate.jobNumber);
  client.Rewrite();
}

void AdvanceClientEstimateCounter(DataFiles& files, const EstimateMasterRecord& estimate) {
  auto& client = files.AccessClientFile();
  if (!client.ReadEqual(estimate.clientCode)) return;
  if (estimate.estimateNumber.View() < client->nextEstimateNumber.View()) return;
  // Counts from the counter itself: at 0050, an estimate numbered 0070 gives 0051.
  client->nextEstimateNumber = NumberAfter(client->nextEstimateNumber);
  client.Rewrite();
}

}  // namespace estimating::krheader
