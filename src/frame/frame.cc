/*
 * Sets up what a program runs on and passes its session to the next one. InitializeSession decodes
 * the received block, the Frame builds display and records from it, and HandOver encodes it again
 * with any changes made meanwhile.
 */
#include "frame/frame.h"

namespace estimating {

SessionBlock InitializeSession(Machine& machine) {
  std::optional<SessionBlock> session = DecodeSession(machine.ReceivedBlock());
  if (!session || session->sessionMarker.empty()) {
    throw Error(ERR_NOT_FROM_MENU,
                "This program must be started from the menu, with the command \"estimating\".");
  }
  const SessionParameters parameters = session->Parameters();
  // The block's own colour fields are refreshed from the parameters, and EncodeSession later sends
  // them on.
  session->frameForeground = parameters.frameForeground;
  session->frameBackground = parameters.frameBackground;
  session->normalForeground = parameters.normalForeground;
  session->normalBackground = parameters.normalBackground;
  session->highlightForeground = parameters.highlightForeground;
  session->highlightBackground = parameters.highlightBackground;
  return *std::move(session);
}

Frame::Frame(Machine& machine, SessionBlock session)
    : machine_(machine),
      session_(std::move(session)),
      parameters_(session_.Parameters()),
      today_(machine.GetClock().Now()),
      display_(machine, session_, today_),
      records_(session_.UnlistedItem(DATA_FOLDER_ITEM)) {
  // A key means that time has passed at the keyboard, so records read ahead are given up.
  display_.OnKey([this] { records_.ForgetReadAhead(); });
}

HandleStatus Frame::SetFileHandleCount(int handleCount) {
  // Zero lowers nothing; it only reports whether an earlier call raised the limit.
  if (handleCount == 0) return handlesEnlarged_ ? HANDLES_DONE : HANDLES_NOTHING_TO_PUT_BACK;
  if (handleCount < 20 || handleCount > 255) return HANDLES_OUT_OF_RANGE;
  if (!machine_.RaiseFileLimit(handleCount)) return HANDLES_REFUSED;
  handlesEnlarged_ = true;
  return HANDLES_DONE;
}

void Frame::EnlargeHandleTable() {
  if (SetFileHandleCount(HANDLE_COUNT) != HANDLES_DONE) {
    throw Error(ERR_HANDLE_TABLE, "The system does not let this program open enough files.");
  }
}

void Frame::HandOver(const std::string& handOverTarget) {
  if (handOverTarget.empty()) return;
  records_.Disconnect();
  machine_.HandOver(handOverTarget, EncodeSession(session_));
  // Set only once HandOver has returned: if it throws, Program::Run still reports the failure.
  handedOver_ = true;
}

}  // namespace estimating
