/*
 * Completes the key ranges among the options, or says which field cannot stand and why. Ranges are
 * read from the options as typed and written to a copy, which replaces the options only after the
 * last prompt has passed, so a refusal halfway changes nothing.
 */
#include "suite/TAVROPTS/ranges.h"

#include <algorithm>
#include <utility>

namespace estimating::tavropts {
namespace {

bool LacksClient(std::string_view key) { return IsBlank(Left(key, CLIENT_WIDTH)) && !IsBlank(key); }
bool LacksNumber(std::string_view key) {
  return IsBlank(Right(key, NUMBER_WIDTH)) && !IsBlank(key);
}

// From client C without a number to a blank end becomes C 0001 to C 9999; C 0010 to a bare 0050
// becomes C 0010 to C 0050. A full first key with a blank end keeps the end blank. The client must
// be copied before the numbers are filled in, because the test looks for a missing first number.
KeyRange WithClientsAndNumbers(KeyRange range) {
  const std::string client(Left(range.from, CLIENT_WIDTH));
  if (LacksClient(range.to) || (LacksNumber(range.from) && IsBlank(range.to))) {
    range.to.replace(0, CLIENT_WIDTH, client);
  }
  if (LacksNumber(range.from)) range.from.replace(CLIENT_WIDTH, NUMBER_WIDTH, "0001");
  if (LacksNumber(range.to)) range.to.replace(CLIENT_WIDTH, NUMBER_WIDTH, "9999");
  return range;
}

}  // namespace

std::optional<Refusal> CompleteRanges(const OptionForm& form, std::string& options) {
  const ReportOptions typed(options);
  std::string completed = options;
  bool rangeGiven = false;
  for (const Prompt& prompt : form.prompts) {
    const bool numbered = prompt.kind == Kind::NUMBER_RANGE;
    if (!numbered && prompt.kind != Kind::CLASS_RANGE) continue;
    const int width = numbered ? ESTIMATE_KEY_WIDTH : CLASSIFICATION_KEY_WIDTH;
    const int from = prompt.position;
    const int to = from + width;
    if (typed.HoldsBlanks(from, 2 * width)) continue;
    if (std::exchange(rangeGiven, true)) {
      return Refusal{from, "Fill in the estimates or the jobs, not both."};
    }

    KeyRange range{typed.Field(from, width), typed.Field(to, width)};
    if (numbered) {
      range = WithClientsAndNumbers(range);
      // Still possible when the first key had no client to lend.
      if (LacksClient(range.from) || LacksClient(range.to)) {
        return Refusal{LacksClient(range.from) ? from : to, "A number needs its client."};
      }
    }
    // Keys are compared as text, and a blank end is let through.
    if (!IsBlank(range.to) && range.to < range.from) {
      return Refusal{to, "The range ends before it begins."};
    }
    // Positions count from 1, hence the 1 taken off. The two keys lie side by side and are written
    // back as one.
    std::ranges::copy(range.from + range.to, completed.begin() + from - 1);
  }
  std::ranges::copy(completed, options.begin());
  return std::nullopt;
}

}  // namespace estimating::tavropts
