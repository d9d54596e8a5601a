// A task that shows what it was handed and which keys reach it.
#include "frame/program.h"

namespace estimating {
namespace {

// The comparison in RunMainLine holds only if all 3,000,003 bytes come back, the zeros included.
std::string Ballast() { return std::string(3'000'000, '\0') + "end"; }

class Probe final : public Program {
 public:
  using Program::Program;

 private:
  void RunMainLine() override {
    session_.programTitle = "Probe";
    display_.ShowScreenHeader();
    display_.PrintAt(3, 1,
                     Concat("[", session_.reportOptions, "][", session_.handOverMessage, "]"));
    // The item is set just before the probe leaves, so this line appears only if an earlier
    // probe's item came through the hand-overs.
    if (session_.UnlistedItem("ballast") == Ballast()) display_.PrintAt(4, 1, "Ballast intact");
    // Twelve characters from column 69 fill the last row up to column 80.
    display_.PrintAt(25, 69, "\x1B[2J\x01\x82\xC4 last");
    display_.PrintAt(5, 1, "Keys:");
    // Esc goes through Obey as well, so its code is printed before the loop ends.
    for (Key key = Key::NONE; key != Key::ESC;) Obey(key = display_.WaitAnyKey());
    session_.unlistedItems["ballast"] = Ballast();
    frame_.HandOver(session_.callingProgram);
  }

  void Obey(Key key) {
    if (key == CharacterKey('!')) frame_.HandOver("BROKEN");
    if (key == CharacterKey('*')) {
      // This loop polls and never waits, as a long run would; it beeps at each look that does not
      // find Esc.
      display_.Print(" busy");
      while (display_.PollKey() != Key::ESC) display_.Beep();
      display_.Print(" done");
      return;
    }
    const int code = IsExtended(key) ? ScanCodeOf(key) : static_cast<int>(key);
    display_.Print(Concat(IsExtended(key) ? " 0+" : " ", std::to_string(code)));
  }

  void LeaveAfterError() override { frame_.HandOver(session_.callingProgram); }
};

}  // namespace
}  // namespace estimating

int main() { return estimating::Main<estimating::Probe>(); }
