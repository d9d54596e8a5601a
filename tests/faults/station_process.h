// A station in a process of its own: the real programs on the real store, with a terminal and a
// printer in memory. It can be killed in the middle of a write, or be left without room.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <string>
#include <string_view>

#include "support/station.h"

namespace estimating {

struct Task {
  std::string program;
  std::string options;
};

// Moments are counted in writes to the store's files and not in time, so that they are the same on
// a fast and on a slow machine.
struct Mishap {
  int killedInWrite = 0;  // from 1; half of that write's bytes reach the file
  rlim_t fileSizeLimit = RLIM_INFINITY;
};

// What could be seen of the station when it last came to rest.
struct Sight {
  enum State { WAITING, ENDED, KILLED };

  State state = WAITING;
  int exitStatus = 0;
  int writes = 0;
  std::string program;
  std::string screen;
  std::string pictures;  // every screen since the last keys were sent, however short its life
  std::string printed;
  std::string reportFile;  // empty unless it was finished
};

class StationProcess {
 public:
  // Starts the task with the session and the machine of `model`, follows its hand-overs, and
  // returns when it has come to rest. There is no menu, so the end of the task ends the process.
  // A connection must not cross a fork: that of `model` is closed, and no other may be open.
  StationProcess(Station& model, const Task& task, const Mishap& mishap = {});
  StationProcess(const StationProcess&) = delete;
  StationProcess& operator=(const StationProcess&) = delete;
  ~StationProcess();

  // Apart, these two let several stations work at once. A station that is gone ignores them.
  void Send(std::string_view keys);
  const Sight& AwaitRest();

  const Sight& Type(std::string_view keys);
  // The program ends, and closes the store as it goes.
  const Sight& HangUp() { return Type(""); }

  const Sight& Seen() const { return seen_; }

 private:
  void Reap();

  pid_t process_ = 0;
  int line_ = -1;
  Sight seen_;
};

}  // namespace estimating
