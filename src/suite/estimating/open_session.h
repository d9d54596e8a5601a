// Opening a session: from the settings to the first program.
#pragma once

#include <string>

#include "frame/session.h"
#include "suite/estimating/settings.h"

namespace estimating::command {

// The first program of a session and what it is told, in UTF-8.
struct Start {
  std::string program = "KRMENU";
  std::string options;
  std::string message;
};

// Raises std::runtime_error, saying how to make one, when there is no data folder or it holds no
// data. Writes nothing.
void RequireDataFolder(const Settings& settings);

// The block that `start.program` receives at the station `stationId`.
SessionBlock SessionFor(const Settings& settings, const std::string& stationId, const Start& start);

// Claims a station and hands over. Raises std::runtime_error when it cannot.
[[noreturn]] void OpenSession(const Settings& settings, const Start& start);

}  // namespace estimating::command
