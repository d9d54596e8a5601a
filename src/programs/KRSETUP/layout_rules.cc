/*
 * Holds the spacing rules of the printed estimate as a table and returns the first one that a
 * layout breaks. The message and the number to correct come with the rule, so a new rule needs
 * only a new row here.
 */
#include "programs/KRSETUP/layout_rules.h"

#include <array>

namespace estimating::krsetup {
namespace {

constexpr int NEVER = 0;

// The order decides which message is shown when several rules are broken. A gap of 1 means
// strictly greater.
constexpr std::array<PrintLayoutRule, 8> RULES{{
    {5, 2, 0, 5, "Field #5 MUST be equal or greater then Field #2 ."},
    {4, 2, 5, 4, "Field #4 MUST be equal or greater then Field #2 plus 5 ."},
    {6, 4, 3, 4, "Field #6 MUST be equal or greater then Field #4 plus 3 ."},
    {7, 6, 9, NEVER, "Field #7 Must be equal or greater then Field #6 plus 9 ."},
    {8, 7, 3, NEVER, "Field #8 Must be equal or greater then Field #7 plus 3 ."},
    {3, 8, 1, NEVER, "Field #3 Must be greater then Field #8 ."},
    {9, 3, 3, NEVER, "Field #9 Must be equal or greater then Field #3 plus 3 ."},
    {10, 9, 3, NEVER, "Field #10 Must be equal or greater then Field #9 plus 3 ."},
}};

}  // namespace

std::optional<PrintLayoutRule> FindBrokenRule(const PrintLayout& layout) {
  // The order must be that of the numbers on the form, as a rule's number less 1 is the index
  // here.
  const std::array numbers{layout.linesPerPage,           layout.firstLineToUse,
                           layout.lastDetailLine,         layout.titleLine,
                           layout.companyNameLine,        layout.clientEstimateLine,
                           layout.firstColumnHeadingLine, layout.firstDescriptionLine,
                           layout.firstFooterLine,        layout.firstSignatureLine};
  const auto line = [&](int number) { return IntegerOf(numbers.at(number - 1)); };
  for (const PrintLayoutRule& rule : RULES) {
    if (rule.skippedWithout != NEVER && line(rule.skippedWithout) == 0) continue;
    // With number 6 on 12 and number 7 on 20, 20 is less than 12 + 9, so that rule is returned.
    if (line(rule.later) < line(rule.earlier) + rule.gap) return rule;
  }
  return std::nullopt;
}

}  // namespace estimating::krsetup
