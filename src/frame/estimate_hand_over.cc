/*
 * Packs the written estimates into one string of nine-character entries and unpacks them in the
 * same order.
 */
#include "frame/estimate_hand_over.h"

namespace estimating {

void AppendHandOverEntry(std::string& handOverMessage, const EstimateHandOverEntry& entry) {
  // The NUL alone has length 1 and stays for the first entry, giving 10; the second drops it,
  // giving 18.
  if (Length(handOverMessage) > 2 && handOverMessage.starts_with('\0')) handOverMessage.erase(0, 1);
  if (Length(handOverMessage) < HANDOVER_MAX_LENGTH) handOverMessage += RecordText(entry);
}

EstimateHandOverList ParseHandOverList(std::string_view handOverMessage) {
  if (handOverMessage.starts_with('\0')) handOverMessage.remove_prefix(1);
  EstimateHandOverList entries;
  while (handOverMessage.size() >= sizeof(EstimateHandOverEntry)) {
    entries.push_back(RecordFrom<EstimateHandOverEntry>(handOverMessage));
    handOverMessage.remove_prefix(sizeof(EstimateHandOverEntry));
  }
  return entries;
}

}  // namespace estimating
