// The session block, which the menu fills and every program hands on to the next. Apart from the
// data files it is the only channel between programs.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/fields.h"
#include "runtime/file_numbers.h"

namespace estimating {

// The workstation's settings, laid over the first 184 characters of `SessionBlock::parameters`.
// A uint8_t is read as a code, a char is compared with a character.
struct SessionParameters {
  uint8_t multiUserFlag = 0;
  Text<3> stationId;
  Text<35> reservedParameterText;
  Filler<22> filler1;
  uint8_t screenForeground = 0;
  uint8_t screenBackground = 0;
  uint8_t frameForeground = 0;
  uint8_t frameBackground = 0;
  uint8_t screenBorder = 0;
  uint8_t normalForeground = 0;
  uint8_t normalBackground = 0;
  uint8_t highlightForeground = 0;
  uint8_t highlightBackground = 0;
  uint8_t messageForeground = 0;
  uint8_t messageBackground = 0;
  uint8_t statusForeground = 0;
  uint8_t statusBackground = 0;
  Filler<31> filler2;
  uint8_t dateOrder = 1;  // 0: day before month
  Filler<23> filler3;
  Text<30> companyName;
  Filler<1> filler4;
  char jobTraffickingFlag = '0';
  Filler<1> filler5;
  char campaignFlag = '0';
  Filler<1> filler6;
  char estimateFilesFlag = '0';
  Filler<8> filler7;
  // The hot keys, as scan codes.
  uint8_t lookupKey1 = 0;
  uint8_t popupKey1 = 0;
  uint8_t popupKey2 = 0;
  uint8_t lookupKey2 = 0;
  Filler<2> filler8;
  char hintAlternation = ' ';  // "X" switches it off
  char screenSaveMode = ' ';
  Filler<1> filler9;
  Filler<2> reservedNumber;

  bool DayFirst() const { return dateOrder == 0; }

  // "12-21-87", or "21-12-87" where the day comes first.
  std::string FormatDate(std::string_view month, std::string_view day,
                         std::string_view year) const {
    return Concat(DayFirst() ? day : month, "-", DayFirst() ? month : day, "-", year);
  }
};
static_assert(sizeof(SessionParameters) == 184);

inline constexpr std::string_view SESSION_MARKER_HANDED_ON = "2";

struct SessionBlock {
  std::string sessionMarker;  // empty unless the program was started by the suite
  std::string programTitle;
  std::string programName;  // names the help file
  std::string nextProgram;
  std::string reportOptions;
  std::string reservedString;
  std::string printerErrorText;
  std::string reportDirectory;  // a prefix, so it ends with "/"
  int16_t productionBillingPresent = 0;
  int16_t mediaPresent = 0;
  int16_t vendorFilePresent = 0;
  int16_t cursorStopLine = 0;
  int16_t cursorStartLine = 0;
  int16_t editForeground = 0;
  int16_t editBackground = 0;
  std::string secondOptions;
  std::string parameters;
  std::string callingProgram;  // the menu to return to
  std::string pageEject;
  std::string widePrintSetup;
  std::string normalPrintSetup;
  std::string handOverMessage;
  int16_t frameForeground = 0;
  int16_t frameBackground = 0;
  int16_t normalForeground = 0;
  int16_t normalBackground = 0;
  int16_t highlightForeground = 0;
  int16_t highlightBackground = 0;
  FileNumberState fileNumberState{};

  // Further items by name. A program passes on those it does not know.
  std::map<std::string, std::string> unlistedItems;

  SessionParameters Parameters() const { return RecordFrom<SessionParameters>(parameters); }

  // Empty when the block has no such item.
  std::string UnlistedItem(const std::string& name) const {
    const auto item = unlistedItems.find(name);
    return item == unlistedItems.end() ? std::string() : item->second;
  }

  bool operator==(const SessionBlock&) const = default;
};

// Names of unlisted items.
inline constexpr const char* DATA_FOLDER_ITEM = "dataFolder";
inline constexpr const char* PRINTER_ITEM = "printer";         // a path, or "spooler"
inline constexpr const char* OPTIONS_FOR_ITEM = "optionsFor";  // whose `reportOptions` they are

// The block as it travels between programs.
std::string EncodeSession(const SessionBlock& block);

// Nothing when `bytes` are missing, cut short or damaged.
std::optional<SessionBlock> DecodeSession(std::string_view bytes);

// A session as the suite opens it: its colours and hot keys, every module switched on, and the
// main menu as the caller.
SessionBlock StandardSession();

}  // namespace estimating
