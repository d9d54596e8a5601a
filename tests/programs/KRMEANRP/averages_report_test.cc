/*
 * Runs the weighted average report on a small set of records and compares its complete output with
 * text built here. The free functions and column constants supply the recurring parts, and Joined
 * strings them together in print order. Records have to be added before Run, whose argument is
 * positional: the classification code first, then one-character options in columns 13 to 15. The
 * amounts are chosen so that totals and asterisks reveal which records took part.
 */
#include "programs/KRMEANRP/averages_report.h"

#include "support/classification_report_fixture.h"

namespace estimating::krmeanrp {
namespace {

using testing::ElementsAreArray;

// Only pages after the first begin with <EJECT>. Details restart at page 1 for each classification
// while the summary runs on, so the caller passes the number expected there.
ReportLines Top(int page) {
  return {
      page == 1 ? "<NORMAL> " : "<EJECT><NORMAL> ",
      "21DEC87  14:05          WEIGHTED AVERAGE BILLING REPORT               Page    " +
          std::to_string(page),
      "KQ                             Acme Advertising                                ",
      " ",
  };
}

const ReportLines SUMMARY_COLUMNS = {
    "  Classification                                           Weighted Average",
    "  ------------------------------------------------         ----------------",
};
const ReportLines PLAIN_COLUMNS = {
    "  Billing Category                                    Hours         Amount",
    " --------------------------                          -------   -----------",
};

// The code must come padded to six columns, as in "BROCH ", because only the description is padded
// here. Without a control record the factor is two blanks.
ReportLines Header(std::string_view code, std::string_view description, std::string_view factor) {
  return {
      Concat("  Classification: ", code, "   ", LeftAligned(description, 40)),
      Concat("  Weight Factor : ", factor),
      " ",
      "                                                    ------ Weighted ------",
      "                                                    -------Average  ------",
  };
}

ReportLines Group(std::string_view phrase) { return {" ", LeftAligned(phrase, 30)}; }

class Averages : public ClassificationReportFixture<AveragesReport> {
 protected:
  void AddAverage(Text<6> code, Text<3> category, Number<6> hours, Number<11> amount,
                  Number<11> low, Number<11> high) {
    station.Add(EstimateAverageRecord{.classificationCode = code,
                                      .billingCategory = category,
                                      .weightedHours = hours,
                                      .weightedAmount = amount,
                                      .lowAmount = low,
                                      .highAmount = high});
  }

  // Only BROCH and RADIO have both categories and averages.
  void AddAgency() {
    // Each phrase heads twenty slots: 1 to 20 fall under Creative, 21 to 40 under Production, 41
    // to 60 under the blank phrase and 61 to 80 under Other.
    station.Add(EstimatingControlRecord{
        .groups = {{{.phrase = "Creative"}, {.phrase = "Production"}, {}, {.phrase = "Other"}}},
        .weightingFactor = "05",
        .specialCategory = "900"});
    AddClassification("ANNUAL", "No averages", {{1, "100"}});
    // 110 has no average and so gets no line, while 100 in slot 20 tests the last slot of the
    // first group.
    AddClassification("BROCH", "Brochure", {{1, "110"}, {20, "100"}, {21, "300"}, {80, "900"}});
    AddAverage("BROCH", "100", "2.50", "100.00", "50.00", "150.00");
    AddAverage("BROCH", "300", "", "2000.10", "-1500.00", "2500.00");
    // 900 is the specialCategory of the control record, and its line is expected without an
    // asterisk although 1.00 and 99.00 lie more than 5.00 from the average.
    AddAverage("BROCH", "900", "0.00", "10.00", "1.00", "99.00");
    AddAverage("BROCH", "777", "", "7.00", "7.00", "7.00");  // in no slot
    AddAverage("BROCH", "", "", "8.00", "8.00", "8.00");     // nor is this
    AddClassification("POSTER", "No categories", {});
    AddAverage("POSTER", "100", "", "1.00", "1.00", "1.00");
    AddClassification("RADIO", "Radio spot", {{41, "900"}});
    AddAverage("RADIO", "900", "", "-40.00", "-40.00", "-40.00");
  }
};

// The limit is exclusive and not rounded. Half of 100.01 is 50.005, so a low 50.01 away varies; in
// the next case the low is only 50.00 away and the high, 50.01 away, decides. Blank amounts do not
// vary.
TEST(Variance, BeginsJustBeyondHalfTheAverage) {
  const std::vector<std::tuple<std::string, std::string, std::string, bool>> cases = {
      {"100.00", "50.00", "150.00", false}, {"100.00", "49.99", "150.00", true},
      {"100.00", "50.00", "150.01", true},  {"100.01", "50.00", "100.01", true},
      {"100.01", "50.01", "150.02", true},  {"", "", "", false},
  };
  for (const auto& [amount, low, high, varies] : cases) {
    EXPECT_EQ(HistoryVaries({.weightedAmount = amount, .lowAmount = low, .highAmount = high}),
              varies)
        << amount << " " << low << " " << high;
  }
}

// The total is 100.00 + 2,000.10 + 10.00; the 7.00 and 8.00 of averages outside the slots stay
// out. A group without lines keeps its heading, and RADIO, having no asterisk, ends without the
// note.
TEST_F(Averages, OnPaperEachClassificationIsAReportOfItsOwn) {
  AddAgency();
  EXPECT_THAT(
      Run("               "),
      ElementsAreArray(Joined({
          Top(1),
          Header("BROCH ", "Brochure", "05"),
          PLAIN_COLUMNS,
          Group("Creative"),
          {" 100 Copywriting                                        2.50        100.00 "},
          Group("Production"),
          {" 300 Photography and retouch                                      2,000.10*"},
          Group(""),
          Group("Other"),
          {" 900 900                                                0.00         10.00 ",
           "                                                           ===============",
           "        ESTIMATED JOB CLASSIFICATION TOTAL                       $2,110.10 ", " ",
           "  * NOTE: History varies by more than 50% for this billing category.", "<EJECT>"},
          Top(1),
          Header("RADIO ", "Radio spot", "05"),
          PLAIN_COLUMNS,
          Group("Creative"),
          Group("Production"),
          Group(""),
          {" 900 900                                                            -40.00 "},
          Group("Other"),
          {"                                                           ===============",
           "        ESTIMATED JOB CLASSIFICATION TOTAL                          $40.00-",
           "<EJECT>"},
      })));
  EXPECT_EQ(station.HandedOverTo(), "KRMENU");
}

// The low total is 50.00 - 1,500.00 + 1.00 = -1,449.00, although 1,500.00 prints without its
// minus. Y in column 14 asks for the two extra columns, S in column 15 for the screen, which adds
// a closing line and hands over to a different program than paper does.
TEST_F(Averages, LowAndHighPrintWithoutSignButAddUpWithIt) {
  AddAgency();
  EXPECT_THAT(Run("BROCH       NYS"),
              ElementsAreArray(Joined({
                  Top(1),
                  Header("BROCH ", "Brochure", "05"),
                  {"  Billing Category           Lo Amount    Hi Amount   Hours         Amount",
                   " --------------------------  ---------    ---------  -------   -----------"},
                  Group("Creative"),
                  {" 100 Copywriting                 50.00       150.00     2.50        100.00 "},
                  Group("Production"),
                  {" 300 Photography and retouc   1,500.00     2,500.00               2,000.10*"},
                  Group(""),
                  Group("Other"),
                  {" 900 900                          1.00        99.00     0.00         10.00 ",
                   "                           =========== ============         ==============",
                   " CLASSIFICATION TOTALS      -$1,449.00    $2,749.00              $2,110.10 ",
                   " ", "  * NOTE: History varies by more than 50% for this billing category.",
                   "<EJECT>", "<NORMAL><EJECT>"},
              })));
  EXPECT_EQ(station.HandedOverTo(), "TAVDISPL");
}

// Page 1 takes 42 of the 43 lines beside three group headings. The last line follows on page 2
// under repeated page and classification headings, but without its group heading; the empty fourth
// group still prints before the total.
TEST_F(Averages, ALongClassificationGoesOnUnderItsHeadingsAlsoWithoutAControlRecord) {
  AddClassification("LONG", "Long", FilledSlots(43));
  ReportLines lines;
  for (const auto& [slot, category] : FilledSlots(43)) {
    AddAverage("LONG", category, "", "1.00", "1.00", "1.00");
    lines.push_back(Concat(" ", category, " ", category, Blanks(62), "1.00 "));
  }
  const ReportLines headings = Joined({Header("LONG  ", "Long", "  "), PLAIN_COLUMNS});
  EXPECT_THAT(Run("LONG"),
              ElementsAreArray(Joined({
                  Top(1),
                  headings,
                  Group(""),
                  ReportLines(lines.begin(), lines.begin() + 20),
                  Group(""),
                  ReportLines(lines.begin() + 20, lines.begin() + 40),
                  Group(""),
                  {lines[40], lines[41]},
                  Top(2),
                  headings,
                  {lines[42]},
                  Group(""),
                  {"                                                           ===============",
                   "        ESTIMATED JOB CLASSIFICATION TOTAL                          $43.00 ",
                   "<EJECT>"},
              })));
}

// BROCH and the 25 codes C10 to C34 take two lines each and fill page 1, which leaves RADIO for
// page 2. ANNUAL and POSTER get no line. The minus leads here, whereas it trails in the detail
// total.
TEST_F(Averages, TheSummaryHasALineForEachAndItsPagesRunOn) {
  AddAgency();
  ReportLines lines;
  for (int number = 10; number < 35; ++number) {
    const std::string code = "C" + std::to_string(number);
    AddClassification(code, "", {{1, "100"}});
    AddAverage(code, "100", "", "1.00", "", "");
    lines.insert(lines.end(), {Concat(" ", code, Blanks(66), "1.00"), " "});
  }
  EXPECT_THAT(
      Run("            YY "),
      ElementsAreArray(Joined({
          Top(1),
          SUMMARY_COLUMNS,
          {" BROCH   Brochure                                                 2,110.10", " "},
          lines,
          Top(2),
          SUMMARY_COLUMNS,
          {" RADIO   Radio spot                                                 -40.00", " ",
           "<NORMAL><EJECT>"},
      })));
}

// On paper a stopped run yields no lines at all; on the screen the notice is the whole output,
// with the closing control codes on the same line.
TEST_F(Averages, EscDuringTheDetailsIsNotedOnlyOnTheScreen) {
  AddAgency();
  EXPECT_THAT(Run("               ", "<!Esc>"), IsEmpty());
  EXPECT_THAT(Run("              S", "<!Esc>"),
              ElementsAre("*****  PRINTING TERMINATED BY THE OPERATOR *****<NORMAL><EJECT>"));
}

}  // namespace
}  // namespace estimating::krmeanrp
