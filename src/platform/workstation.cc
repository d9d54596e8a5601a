/*
 * Prepares a process to share a data folder with others, by its file mask, a lock on its station's
 * file and a terminal check.
 */
#include "platform/workstation.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/error.h"
#include "base/strings.h"
#include "platform/descriptor.h"

namespace estimating {

// Once this has run, the 0666 asked for in ClaimStation comes out as 0660.
void ShareFilesWithGroup() { umask(S_IRWXO); }

bool ClaimStation(const std::filesystem::path& dataFolder, std::string_view stationId) {
  // The file is never removed: two stations could then each lock a file of that name.
  const auto path = dataFolder / Concat(".station-", stationId);
  Descriptor lock(open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW, 0666));
  if (lock.IsOpen() && flock(lock.Number(), LOCK_EX | LOCK_NB) == 0) {
    // The lock belongs to the open file, so the descriptor must outlive this function.
    lock.Release();
    return true;
  }
  // Saved first, since building the message may change errno.
  const int failure = errno;
  if (failure == EWOULDBLOCK) return false;
  throw Error(ERR_FILE_ACCESS,
              WithCause("The data folder " + dataFolder.native() + " cannot be used", failure));
}

void RequireTerminal() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw Error(ERR_TERMINAL, "Standard input and output must be a terminal.");
  }
}

}  // namespace estimating
