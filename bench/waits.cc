#include "bench/waits.h"

#include <algorithm>
#include <span>

#include "base/strings.h"
#include "bench/operator.h"

namespace estimating::bench {
namespace {

constexpr int ROUNDS = 21;
constexpr int FIRST_NEW_ESTIMATE = 9;  // of the sample's client 1

const std::string ENTER = "\r";
const std::string DOWN = "\x1B[B";
const std::string F1 = "\x1BOP";
const std::string F2 = "\x1BOQ";
const std::string F4 = "\x1BOS";
const std::string F9 = "\x1B[20~";

// A picture is drawn from the top down, so a step that is timed waits for a text in its last rows.
const std::string TOP_MENU = "ADD a new record to this file.";
const std::string RECORD_MENU = "to change this record.";
const std::string CLIENT_HINT = "lists the clients.";

struct Step {
  std::string keys;
  std::string awaited;
  std::string_view name;  // none for a step that only leads to the next
  bool hasTarget = true;
};

// Each round gives it a new code, which is allowed only once no estimate is found to use the old.
std::string UnusedClassification(int round) {
  return round == 0 ? "POSTER" : Concat("POST", ZeroFilled(round, 2));
}

// From the menu back to the menu.
std::vector<Step> StepsOf(int round) {
  const std::string estimate = std::to_string(FIRST_NEW_ESTIMATE + round);
  return {
      {"o", TOP_MENU, "a hand-over: menu to KRHEADER"},
      {F4, CLIENT_HINT, "a key to its screen"},
      {"1" + ENTER + ENTER + "8", "next one is offered."},
      {F9, RECORD_MENU, "a search by key"},
      {ESC, TOP_MENU},
      {F1 + "1" + ENTER + ENTER + ENTER + "broch" + ENTER + DOWN + ENTER + "Leaflet", "Leaflet"},
      {F9, CLIENT_HINT, "a save: an estimate with its lines"},
      {ESC, TOP_MENU},
      {ESC, "Billing Estimates now ?"},
      {"n", MENU_TEXT},

      {"c", TOP_MENU, "a hand-over: menu to KRCUSTM"},
      {F1 + "1" + ENTER + estimate, "Harbor Light Bakery"},
      {ENTER, RECORD_MENU, "a search by key: a list of lines"},
      {ESC, "you want to work on."},
      {ESC, TOP_MENU},
      {ESC, MENU_TEXT},

      {"h", TOP_MENU, "a hand-over: menu to KRPAST"},
      {ESC, MENU_TEXT},

      {"k", "Press any key"},
      {ENTER, TOP_MENU},
      {F4 + UnusedClassification(round) + F9, RECORD_MENU},
      {F2 + UnusedClassification(round + 1), UnusedClassification(round + 1)},
      {F9, TOP_MENU, "KRGROUPS looks at every estimate", false},
      {ESC, MENU_TEXT},
  };
}

// The times of each step, round by round.
using Times = std::vector<std::vector<double>>;

void TakeSteps(Operator& person, std::span<const Step> steps, Times& times) {
  times.resize(steps.size());
  for (size_t step = 0; step < steps.size(); ++step) {
    times[step].push_back(person.TimeUntil(steps[step].awaited, steps[step].keys));
  }
}

double Median(std::vector<double> times) {
  std::ranges::sort(times);
  return times[times.size() / 2];
}

}  // namespace

std::vector<WaitFigures> TimeWaits(const std::filesystem::path& sample,
                                   const std::filesystem::path& largeData, TimeKind timeKind) {
  Operator atSample(sample, {}, timeKind);
  Operator atLargeData(largeData, {}, timeKind);
  for (Operator* person : {&atSample, &atLargeData}) person->TimeUntil(MENU_TEXT);
  Times onSample;
  Times onLargeData;
  for (int round = 0; round < ROUNDS; ++round) {
    TakeSteps(atSample, StepsOf(round), onSample);
    TakeSteps(atLargeData, StepsOf(round), onLargeData);
  }
  for (Operator* person : {&atSample, &atLargeData}) person->Leave();

  std::vector<WaitFigures> waits;
  const std::vector<Step> steps = StepsOf(0);
  for (size_t step = 0; step < steps.size(); ++step) {
    if (steps[step].name.empty()) continue;
    waits.push_back({steps[step].name, steps[step].hasTarget, Median(onSample[step]),
                     Median(onLargeData[step])});
  }
  return waits;
}

}  // namespace estimating::bench
