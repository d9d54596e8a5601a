/*
 * Opens a session: it checks the folder, claims a station, packs the settings and the start into a
 * session block and starts the first program with it. The checks that leave no trace come first
 * and the claim last. RequireDataFolder also serves the data commands.
 */
#include "suite/estimating/open_session.h"

#include <stdexcept>

#include "base/code_page.h"
#include "platform/hand_over.h"
#include "platform/installation.h"
#include "platform/workstation.h"
#include "store/record_manager.h"

namespace estimating::command {
namespace {

// The highest number that three digits can hold, as a station's name has three characters.
constexpr int LAST_STATION = 999;

std::string TakeStation(const Settings& settings) {
  if (!settings.station.empty()) {
    // Two stations of one name would overwrite each other's report file.
    if (ClaimStation(settings.dataFolder, settings.station)) return settings.station;
    throw std::runtime_error(Concat("Station ", settings.station, " is already in use."));
  }
  // The first claim that succeeds decides. With 001 and 002 taken, the session gets 003.
  for (int number = 1; number <= LAST_STATION; ++number) {
    std::string stationId = ZeroFilled(number, 3);
    if (ClaimStation(settings.dataFolder, stationId)) return stationId;
  }
  throw std::runtime_error("Every station is in use.");
}

// `option` only leads the message, so that the user sees which of the two texts was refused.
std::string InCodePage(std::string_view option, const std::string& utf8) {
  if (const std::optional<std::string> text = FromUtf8(utf8)) return *text;
  throw std::runtime_error(Concat(option, " holds a character that the programs do not know."));
}

// These flags are the characters '1' and '0', unlike the numbers 1 and 0 of the `Present` fields
// in SessionFor.
char FlagOf(bool on) { return on ? '1' : '0'; }

}  // namespace

void RequireDataFolder(const Settings& settings) {
  const std::filesystem::path& folder = settings.dataFolder;
  if (!std::filesystem::is_directory(folder)) {
    throw std::runtime_error(
        Concat("There is no data folder ", folder.native(), "; \"estimating init\" makes one."));
  }
  // So is a folder made by hand before "init". It is only looked at, so that "init" still finds it
  // empty: neither a station's claim nor a store may be left in it.
  if (!std::filesystem::exists(folder / RecordManager::STORE_NAME)) {
    throw std::runtime_error(Concat("The data folder ", folder.native(),
                                    " holds no data yet; \"estimating init\" makes it."));
  }
}

SessionBlock SessionFor(const Settings& settings, const std::string& stationId,
                        const Start& start) {
  SessionBlock session = StandardSession();
  // This is a copy. The changes below reach the session only when RecordText puts them back as
  // text.
  SessionParameters parameters = session.Parameters();
  parameters.stationId = stationId;
  parameters.companyName = settings.company;
  parameters.dateOrder = settings.dayFirst ? 0 : 1;
  parameters.jobTraffickingFlag = FlagOf(settings.jobTrafficking);
  parameters.campaignFlag = FlagOf(settings.campaigns);
  parameters.estimateFilesFlag = FlagOf(settings.estimateFiles);
  session.parameters = RecordText(parameters);

  session.productionBillingPresent = settings.productionBilling ? 1 : 0;
  session.mediaPresent = settings.media ? 1 : 0;
  session.vendorFilePresent = settings.vendors ? 1 : 0;
  session.pageEject = settings.pageEject;
  session.widePrintSetup = settings.widePrintSetup;
  session.normalPrintSetup = settings.normalPrintSetup;
  // Joining an empty name adds the closing separator: /srv/data becomes /srv/data/.
  session.reportDirectory = settings.dataFolder / "";
  session.unlistedItems[DATA_FOLDER_ITEM] = settings.dataFolder;
  session.unlistedItems[PRINTER_ITEM] = settings.printer;

  // The texts of `start` are still in UTF-8, whereas the company's name was converted when the
  // settings were read.
  session.reportOptions = InCodePage("--options", start.options);
  session.handOverMessage = InCodePage("--message", start.message);
  session.unlistedItems[OPTIONS_FOR_ITEM] = start.program;
  return session;
}

void OpenSession(const Settings& settings, const Start& start) {
  RequireDataFolder(settings);
  // An unknown program or a missing terminal must end the command here, before a station is
  // claimed for a session that cannot start.
  if (!FindProgram(start.program)) {
    throw std::runtime_error(Concat("There is no program ", start.program, "."));
  }
  RequireTerminal();
  // The claim is made while the arguments are worked out, so the block already carries the
  // station's name.
  const SessionBlock session = SessionFor(settings, TakeStation(settings), start);
  StartProgram(start.program, {.block = EncodeSession(session)});
}

}  // namespace estimating::command
