// What every program starts from: its session, its display and its connection to the data.
#pragma once

#include <string>

#include "frame/display.h"
#include "frame/session.h"
#include "platform/machine.h"
#include "store/record_manager.h"

namespace estimating {

inline constexpr int HANDLE_COUNT = 40;

enum HandleStatus {
  HANDLES_DONE = 0,
  HANDLES_REFUSED = 1,
  HANDLES_OUT_OF_RANGE = 2,
  HANDLES_NOTHING_TO_PUT_BACK = 3,
};

class Frame {
 public:
  Frame(Machine& machine, SessionBlock session);
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  Machine& GetMachine() { return machine_; }
  SessionBlock& Session() { return session_; }
  const SessionParameters& Parameters() const { return parameters_; }
  Display& GetDisplay() { return display_; }
  RecordManager& Records() { return records_; }

  // The moment at which the program started, whose date is its "today" also past midnight.
  const DateTime& Today() const { return today_; }
  DateTime Now() { return machine_.GetClock().Now(); }

  // Lets the process hold `handleCount` files, 20 to 255; with 0, says that it no longer needs to.
  HandleStatus SetFileHandleCount(int handleCount);
  // SetFileHandleCount with HANDLE_COUNT; raises ERR_HANDLE_TABLE when that fails.
  void EnlargeHandleTable();

  // Starts `handOverTarget` with the session block, as the last thing the program does; an empty
  // name starts nothing. Requires that no transaction or snapshot is open.
  void HandOver(const std::string& handOverTarget);
  bool HandedOver() const { return handedOver_; }

 private:
  Machine& machine_;
  SessionBlock session_;
  SessionParameters parameters_;
  DateTime today_;
  Display display_;
  RecordManager records_;
  bool handlesEnlarged_ = false;
  bool handedOver_ = false;
};

// The session that the machine was handed. Raises ERR_NOT_FROM_MENU when there is none.
SessionBlock InitializeSession(Machine& machine);

}  // namespace estimating
