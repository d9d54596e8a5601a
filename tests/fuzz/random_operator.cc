/*
 * Plays an operator who reacts to the screen, one key at a time. NextKey serves keys from a queue
 * and, when that is empty, refills it with a whole action: a field entry, a command, a stray key
 * or, once the budget is spent, an attempt to leave. Every choice comes from the shared Dice, so a
 * changed or added throw alters all that follows for the same seed.
 */
#include "fuzz/random_operator.h"

#include <array>
#include <vector>

#include "base/strings.h"

namespace estimating::fuzz {
namespace {

// Calls allowed beyond the budget before the operator counts as trapped. With 150 keys, IsTrapped
// first holds after call 551, when keysLeft_ is -401.
constexpr int KEYS_TO_LEAVE = 400;

// Values that belong together, so that entries in successive fields can lead to one estimate
// instead of a chance mixture.
struct Subject {
  const char* client;
  const char* job;
  const char* estimate;
  const char* classification;
};

// The sample's estimates, and some that could be opened.
constexpr std::array<Subject, 8> SUBJECTS{{{"1", "41", "7", "PRTAD"},
                                           {"1", "42", "8", "BROCH"},
                                           {"2", "15", "6", "RADIO"},
                                           {"2", "", "2", "BROCH"},
                                           {"3", "6", "5", "BROCH"},
                                           {"1", "43", "9", "POSTER"},
                                           {"2", "16", "7", "PRTAD"},
                                           {"3", "7", "6", "FLYER"}}};

// The row up to the cursor, in capitals.
std::string LabelAtCursor(const Screen& screen) {
  // Takes in everything left of the cursor, including earlier labels and values on the same row.
  std::string label;
  for (int column = 1; column < screen.cursor.column; ++column) {
    label += ToUpper(screen.At(screen.cursor.row, column).character);
  }
  return label;
}

}  // namespace

RandomOperator::RandomOperator(Dice& dice, int keyCount)
    : dice_(dice), keysLeft_(keyCount), subject_(dice.Below(SUBJECTS.size())) {}

bool RandomOperator::IsTrapped() const { return keysLeft_ < -KEYS_TO_LEAVE; }

Key RandomOperator::NextKey(const Screen& screen, bool refused) {
  --keysLeft_;
  while (keys_.empty()) {
    // Looked at only when the queue is empty, so an action already begun is finished before
    // leaving starts.
    if (keysLeft_ < 0) {
      Leave();
    } else if (dice_.OneIn(10)) {
      keys_.push_back(AnyKey());
    } else if (screen.cursorVisible) {
      FillField(screen, refused);
    } else {
      GiveCommand();
    }
  }
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void RandomOperator::FillField(const Screen& screen, bool refused) {
  // A refusal raises the chance of Esc from 1 in 40 to 1 in 12, and below that of a fitting value
  // from 1 in 2 to 4 in 5. When nothing is typed, only the closing F9 or Enter is sent.
  if (dice_.OneIn(refused ? 12 : 40)) {
    keys_.push_back(Key::ESC);
    return;
  }
  if (dice_.OneIn(15)) {
    Type(dice_.Junk(1 + dice_.Below(12)));
  } else if (refused ? !dice_.OneIn(5) : dice_.OneIn(2)) {
    Type(ValueFor(LabelAtCursor(screen)));
  }
  keys_.push_back(dice_.OneIn(4) ? Key::F9 : Key::ENTER);
}

void RandomOperator::GiveCommand() {
  if (dice_.OneIn(6)) subject_ = dice_.Below(SUBJECTS.size());
  // Repeated keys are weights: F2 fills 3 of the 20 places and so comes up 15 times in 100.
  const Key key =
      dice_.Pick({Key::F1,  Key::F2, Key::F2,   Key::F2,   Key::F3,      Key::F4,       Key::F4,
                  Key::F5,  Key::F6, Key::F7,   Key::F8,   Key::F9,      Key::ENTER,    Key::ENTER,
                  Key::ESC, Key::UP, Key::DOWN, Key::DOWN, Key::PAGE_UP, Key::PAGE_DOWN});
  keys_.push_back(key);
  if (key == Key::F3) Type(dice_.Pick({"Y", "YY", "YN", "N"}));
  if (key == Key::F4 && dice_.OneIn(2)) keys_.push_back(Key::F9);  // a search for anything
}

void RandomOperator::Leave() {
  // One round may not be enough. NextKey calls this again whenever the queue runs out, until the
  // program ends or the operator counts as trapped.
  keys_.push_back(Key::ESC);
  if (dice_.OneIn(5)) Type("Y\r");
  if (dice_.OneIn(5)) keys_.push_back(Key::F10);  // a suspended report waits for nothing else
}

std::string RandomOperator::ValueFor(std::string_view label) {
  const Subject& subject = SUBJECTS.at(subject_);
  const std::vector<std::pair<const char*, std::vector<const char*>>> valuesByWord{
      {"Y/N", {"Y", "Y", "N"}},
      {"SEND", {"S", "P"}},
      {"HOW", {"B", "F", "C", "1"}},
      {"DATE", {"1", "2", "9", "12", "26", "31"}},
      {"AM", {"0", "250", "1200.50", "-75", "99999999.99"}},
      {"HRS", {"0", "2.5", "40", "999.99"}},
      {"CLASS", {subject.classification}},
      {" CODE:", {subject.classification}},
      {"CLIENT", {subject.client}},
      {"JOB N", {subject.job}},
      {"ESTIMATE N", {subject.estimate}},
      {"CAT", {"100", "120", "130", "300", "310", "330", "500", "900", "997"}},
      {"EMPL", {"0", "1", "4", "5"}},
      {"EXECUTIVE", {"1", "3"}},
      {"VENDOR", {"ALDR", "LUMN"}},
      {"CAMPAIGN", {"FALL", "HOLI", " "}},
      {"MEDIA TYPE", {"NEWSPAPER", " "}},
  };
  // The first matching word wins, so the order of the table matters. In 1 case of 12 a match is
  // passed over: a row with both CLIENT and JOB N usually gives the client, but can fall through
  // to the job.
  for (const auto& [word, values] : valuesByWord) {
    if (label.find(word) != std::string_view::npos && !dice_.OneIn(12)) return dice_.Pick(values);
  }
  return dice_.Pick({" ", " ", "0", "1", "5", "12", "110", "140", "320", "500", "900", "0.25", "Y",
                     "N", "BLUE", "999999999999"});
}

Key RandomOperator::AnyKey() {
  // Runs from 1 to 255, leaving out character 0.
  if (dice_.OneIn(4)) return CharacterKey(static_cast<char>(1 + dice_.Below(255)));
  if (dice_.OneIn(4)) return ExtendedKey(1 + dice_.Below(132));
  return dice_.Pick({Key::BACKSPACE,   Key::TAB,       Key::SHIFT_TAB, Key::SPACE,    Key::HOME,
                     Key::END,         Key::UP,        Key::DOWN,      Key::LEFT,     Key::RIGHT,
                     Key::PAGE_UP,     Key::PAGE_DOWN, Key::INSERT,    Key::DELETE,   Key::F4,
                     Key::F6,          Key::F10,       Key::SHIFT_F1,  Key::SHIFT_F2, Key::ALT_F3,
                     CharacterKey('?')});
}

void RandomOperator::Type(std::string_view text) {
  for (const char character : text) {
    // Junk may contain zero bytes. They are dropped, so fewer keys than characters can be queued.
    if (character != '\0') keys_.push_back(CharacterKey(character));
  }
}

}  // namespace estimating::fuzz
