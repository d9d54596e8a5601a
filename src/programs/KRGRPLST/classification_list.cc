/*
 * Prints the classification codes, with their billing categories in two columns or, by option, as
 * code lines alone. For each record `ProcessReportRecord` gathers the entries, makes room on
 * paper, and prints the code line, the block and a gap. The page breaks use line counts held as
 * constants here, which must be kept in step with the lines printed.
 */
#include "programs/KRGRPLST/classification_list.h"

namespace estimating::krgrplst {
namespace {

constexpr int CODES_ONLY_POSITION = 13;
constexpr char CODES_ONLY = 'A';

constexpr ShellOptions SHELL{
    .programTitle = "Print Classification Codes",
    .reportTitle = "CLASSIFICATION CODE LIST",
    .pageWidth = 78,
    .destinationPosition = 14,
    .secondErrorMenu = "KRMENU",
};

// One more than are printed.
constexpr int HEADING_LINES = 8;
// The code line, the headings of its categories and the gap after them.
constexpr int LINES_AROUND_BLOCK = 6;
constexpr int GAP_LINES = 2;

constexpr std::string_view CODE_LINE =
    R"(     \    \     \                                      \)";
constexpr std::string_view BLOCK_HEADINGS[] = {
    " ",
    "           Billing Category                 Billing Category",
    "           ------------------------------   ------------------------------",
};
constexpr std::string_view CATEGORY_ROW =
    R"(           \                            \   \                            \)";

// A classification without categories gets rules, to be filled in by hand.
constexpr std::string_view EMPTY_ENTRY = " _____________";
// Enough for ten rows of two.
constexpr size_t EMPTY_ENTRY_COUNT = 20;

}  // namespace

ClassificationList::ClassificationList(Frame& frame) : ClassificationReport(frame, SHELL) {}

void ClassificationList::ParseLayoutOptions(const ReportOptions& options) {
  codesOnly_ = options.Is(CODES_ONLY_POSITION, CODES_ONLY);
}

void ClassificationList::PrintPageHeading() {
  StartPage();
  output_.PrintLine();
  PrintHeadingLines();
  output_.PrintLine();
  output_.PrintLine();
  output_.PrintLine("     Code       Description");
  output_.PrintLine("     ------     ----------------------------------------");
  // Set after the heading is printed, so that it replaces the count so far.
  output_.SetLinesOnPage(HEADING_LINES);
}

void ClassificationList::ProcessReportRecord(const ClassificationRecord& classification) {
  // Without a block there is nothing to keep together, and `PrintCodeLine` checks for room itself.
  if (codesOnly_) return PrintCodeLine(classification);

  const std::vector<Entry> entries = CategoryEntries(classification);
  // On paper a classification is kept on one sheet.
  if (!ToScreen()) {
    // A classification without categories has 20 rules, so it asks for 10 + 6 = 16 lines.
    NewPageIfReaching((Decimal(entries.size()) / 2).RoundedToEven().ToInt() + LINES_AROUND_BLOCK);
  }
  PrintCodeLine(classification);
  PrintCategoryBlock(entries);
  // The gap stops at the foot of the page and does not run over onto the next.
  for (int gap = 0; gap < GAP_LINES && output_.LinesOnPage() < LINES_PER_PAGE; ++gap) {
    output_.PrintLine(" ");
  }
}

void ClassificationList::PrintCodeLine(const ClassificationRecord& classification) {
  NewPageIfReaching(1);
  output_.PrintLineUsing(CODE_LINE, classification.classificationCode, classification.description);
  // Counted here because both layouts print this line. `FinishReport` reads the count.
  ++classificationsPrinted_;
}

std::vector<ClassificationList::Entry> ClassificationList::CategoryEntries(
    const ClassificationRecord& classification) {
  std::vector<Entry> entries;
  for (const Text<3>& category : classification.Categories()) {
    entries.emplace_back(Concat(category, "  ", CategoryName(category)));
  }
  // After this the list has at least one entry, so the block is printed in either case.
  if (entries.empty()) entries.assign(EMPTY_ENTRY_COUNT, EMPTY_ENTRY);
  return entries;
}

// Down the left column, and on from the top of the right one.
void ClassificationList::PrintCategoryBlock(std::span<const Entry> entries) {
  for (const std::string_view heading : BLOCK_HEADINGS) output_.PrintLine(heading);
  // Rounded up, so the left column takes the odd one: 5 entries give 3 rows, with entries 0 to 2
  // on the left, 3 and 4 on the right, and a blank beside entry 2.
  const size_t rows = (entries.size() + 1) / 2;
  for (size_t left = 0, right = rows; left < rows; ++left, ++right) {
    // On the screen no room was made for the whole block, so each row has to ask for its own.
    NewPageIfReaching(1);
    output_.PrintLineUsing(CATEGORY_ROW, entries[left],
                           right < entries.size() ? entries[right] : Entry());
  }
}

void ClassificationList::FinishReport() {
  PrintTerminatedLine();
  // Printed only if no record got as far as `PrintCodeLine`.
  if (classificationsPrinted_ == 0) output_.PrintLine("     0 RECORDS PRINTED.");
  PrintClosingStrings();
}

}  // namespace estimating::krgrplst
