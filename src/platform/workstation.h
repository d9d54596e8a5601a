// What makes a process one of the stations of a data folder. All of it outlasts a hand-over.
#pragma once

#include <filesystem>
#include <string_view>

namespace estimating {

// Files made from now on are open to their owner and group, and closed to everyone else.
void ShareFilesWithGroup();

// Holds `stationId` until the process ends, however it ends. False when another process holds it.
// Raises ERR_FILE_ACCESS when the folder is closed to this user.
bool ClaimStation(const std::filesystem::path& dataFolder, std::string_view stationId);

// Raises ERR_TERMINAL unless standard input and output are a terminal.
void RequireTerminal();

}  // namespace estimating
