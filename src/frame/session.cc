/*
 * Turns a session block into one string and back. EncodeSession writes the listed fields, then the
 * unlisted items as pairs of name and value, and puts the signature and a checksum of all that in
 * front. DecodeSession takes the items in the same order and gives up at the first that does not
 * fit. Both go through ForEachField, so a field added or moved there changes writing and reading
 * together.
 */
#include "frame/session.h"

#include <charconv>

#include "platform/key.h"
#include "platform/screen.h"

namespace estimating {
namespace {

constexpr std::string_view SIGNATURE = "estimating session 1";

// Calls `visit` with each listed field, in the order in which they travel.
template <class Block, class Visit>
void ForEachField(Block& block, Visit visit) {
  // The comma fold visits the fields strictly from left to right. Block is deduced as const for
  // writing and as mutable for reading.
  [&](auto&... fields) { (visit(fields), ...); }(
      block.sessionMarker, block.programTitle, block.programName, block.nextProgram,
      block.reportOptions, block.reservedString, block.printerErrorText, block.reportDirectory,
      block.productionBillingPresent, block.mediaPresent, block.vendorFilePresent,
      block.cursorStopLine, block.cursorStartLine, block.editForeground, block.editBackground,
      block.secondOptions, block.parameters, block.callingProgram, block.pageEject,
      block.widePrintSetup, block.normalPrintSetup, block.handOverMessage, block.frameForeground,
      block.frameBackground, block.normalForeground, block.normalBackground,
      block.highlightForeground, block.highlightBackground);
  for (auto& word : block.fileNumberState) visit(word);
}

// Every item is written as its length, a colon and its bytes.
void Put(std::string& bytes, std::string_view item) {
  // "KRMENU" travels as "6:KRMENU" and an empty string as "0:". The length decides where an item
  // ends, so its bytes may include colons, digits or NULs.
  bytes += Concat(std::to_string(item.size()), ":", item);
}

void Put(std::string& bytes, int16_t number) { Put(bytes, std::to_string(number)); }

bool Take(std::string_view& bytes, std::string& item) {
  size_t length = 0;
  const char* colon = std::from_chars(bytes.data(), bytes.data() + bytes.size(), length).ptr;
  bytes.remove_prefix(colon - bytes.data());
  // The colon is still counted in the size, so the length must be smaller: "6:KRMENU" leaves 7
  // bytes for a length of 6. Comparing this way avoids adding 1 to a huge length.
  if (!bytes.starts_with(':') || length >= bytes.size()) return false;
  item = bytes.substr(1, length);
  bytes.remove_prefix(length + 1);
  return true;
}

bool Take(std::string_view& bytes, int16_t& number) {
  std::string item;
  return Take(bytes, item) &&
         std::from_chars(item.data(), item.data() + item.size(), number).ec == std::errc();
}

// FNV-1a.
std::string Checksum(std::string_view bytes) {
  uint32_t hash = 2166136261U;
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619U;
  return std::to_string(hash);
}

}  // namespace

std::string EncodeSession(const SessionBlock& block) {
  std::string items;
  ForEachField(block, [&](const auto& field) { Put(items, field); });
  for (const auto& [name, value] : block.unlistedItems) {
    Put(items, name);
    Put(items, value);
  }
  std::string bytes;
  Put(bytes, SIGNATURE);
  Put(bytes, Checksum(items));
  return bytes + items;
}

std::optional<SessionBlock> DecodeSession(std::string_view bytes) {
  std::string signature;
  std::string checksum;
  // The order matters: once the checksum item is taken, `bytes` holds exactly the items that
  // EncodeSession summed.
  bool sound = Take(bytes, signature) && signature == SIGNATURE && Take(bytes, checksum) &&
               checksum == Checksum(bytes);

  SessionBlock block;
  // After a failure the remaining fields are passed over without reading.
  ForEachField(block, [&](auto& field) { sound = sound && Take(bytes, field); });
  while (sound && !bytes.empty()) {
    std::string name;
    // A name without a value makes the whole block unsound.
    sound = Take(bytes, name) && Take(bytes, block.unlistedItems[name]);
  }
  // SessionParameters is laid over this string, so fewer than 184 characters cannot be accepted.
  if (!sound || block.parameters.size() < sizeof(SessionParameters)) return std::nullopt;
  return block;
}

// The frame, normal and highlight colours stay 0 in the block itself, since InitializeSession
// fills them from the parameters. The marker must not be empty, or that function would refuse the
// session.
SessionBlock StandardSession() {
  const SessionParameters parameters{
      .multiUserFlag = 1,
      .stationId = "001",
      .screenForeground = WHITE,
      .screenBackground = BLUE,
      .frameForeground = LIGHT_CYAN,
      .frameBackground = BLUE,
      .screenBorder = BLUE,
      .normalForeground = GREY,
      .normalBackground = BLUE,
      .highlightForeground = BLACK,
      .highlightBackground = CYAN,
      .messageForeground = WHITE,
      .messageBackground = RED,
      .statusForeground = YELLOW,
      .statusBackground = BLUE,
      .jobTraffickingFlag = '1',
      .campaignFlag = '1',
      .estimateFilesFlag = '1',
      .lookupKey1 = ScanCodeOf(Key::F4),
      .popupKey1 = ScanCodeOf(Key::SHIFT_F1),
      .popupKey2 = ScanCodeOf(Key::SHIFT_F2),
      .lookupKey2 = ScanCodeOf(Key::F6),
  };
  return {
      .sessionMarker = "1",
      .printerErrorText = "The printer is not ready.  Press <Enter> to try again or <Esc> to stop.",
      .productionBillingPresent = 1,
      .mediaPresent = 1,
      .vendorFilePresent = 1,
      .cursorStopLine = 7,
      .cursorStartLine = 6,
      .editForeground = BLACK,
      .editBackground = GREY,
      .parameters = std::string(RecordText(parameters)),
      .callingProgram = "KRMENU",
      .pageEject = "\f",
  };
}

}  // namespace estimating
