/*
 * Feeds a small set of costs, estimates and taxes to the completeness report and compares its
 * lines with what they should be. The fixture stocks a station with a client, a job and its costs;
 * a test adds estimate lines and calls Run with a coded options string. Whole pages are checked
 * against the blocks from Heading, HarborBank and Columns, while Listed reduces a run to
 * categories and actual amounts. Records and settings stay in the station between the runs of one
 * test, so later expectations build on what was added before.
 */
#include "programs/KRPROGRS/completeness_report.h"

#include "programs/KRPROGRS/cost_records.h"
#include "support/report_text.h"

namespace estimating::krprogrs {
namespace {

using testing::Contains;
using testing::ElementsAreArray;

// The leading blanks of these texts are part of the comparison. This subtitle belongs to runs with
// agency time N, the next one to the run with Y.
constexpr std::string_view ALL_COSTS = "                          For Time, Purchases and Misc.";
constexpr std::string_view AGENCY_TIME = "                                 For Agency Time";
constexpr std::string_view LISTING_ALL = "    Listing all categories, regardless of percentage.";

// A first page opens with <NORMAL> alone and a later page ejects the previous one in the same
// line. Page numbers restart with an estimate, so the <EJECT> between two estimates is a line of
// its own in the expectations.
ReportLines Heading(int page, std::string_view subTitle, std::string_view through) {
  return {
      page == 1 ? "<NORMAL> " : "<EJECT><NORMAL> ",
      "21DEC87  14:05              DEGREE OF COMPLETENESS                    Page    " +
          std::to_string(page),
      "KQ                             Acme Advertising                                ",
      std::string(subTitle),
      Concat("                                  Thru ", through),
      " ",
  };
}

ReportLines Columns(std::string_view listing) {
  return {
      " ",
      std::string(listing),
      " ",
      "                                          Total            Actual",
      "    Billing Category                     Estimate         to date        Pct",
      "    ------------------------------   ----------------  --------------  ------",
  };
}

// The job's first title line is expected cut to 40 characters, which drops the fixture's last
// word.
ReportLines HarborBank(std::string_view estimate) {
  return {
      "    Client Name    : Harbor Bank                     ",
      Concat("    Estimate No.   : ", estimate),
      "    Job No.        : 0007-0042  Annual report, with a title of more than",
      "                                Second line                             ",
  };
}

// The job's time is 800.00 in December 1987 and 400.00 in January 1988, so a run through 12-31-87
// shows 800.00 and a run without a date 1,200.00. The purchase is 1,000.00 plus a markup of
// 150.00.
class Completeness : public testing::Test {
 protected:
  Completeness() {
    SetUpForReports(station);
    // Limits 1 and 2 bound the agency's time: the hours test adds lines for 099 and 200, just
    // outside them, and expects neither.
    station.Add(ProductionControlRecord{
        .categoryLimit1 = "100", .categoryLimit2 = "199", .categoryLimit8 = "399"});
    station.Add(TaxTableRecord{.taxCode = "A", .percent = "6.00"});
    // The code letter A makes tax B apply to the amount of tax A as well, which is where the extra
    // 1.04 in the city's 16.04 comes from.
    station.Add(TaxTableRecord{.taxCode = "B", .percent = "1.50", .codeLetters = "A"});
    station.Add(TaxedCategory("100", "Copywriting", "", ""));
    // The flags follow the order of the tax codes. The purchase bears both taxes but its markup
    // only tax A, so A is 6% of 1,150.00 and B starts from 1,000.00.
    station.Add(TaxedCategory("300", "Printing", "YY", "Y"));
    station.Add(TaxedCategory("996", "City tax", "", ""));
    station.Add(TaxedCategory("997", "State tax", "", ""));
    station.Add(client);
    station.Add(job);
    // Estimate 0001 is the one with a master record; tests that add lines under other numbers rely
    // on those having none.
    AddEstimate("0001", "0042");
    station.Add(Time("100", " ", "871201", "10.00", "800.00"));
    station.Add(Time("100", " ", "880105", "5.00", "400.00"));
    station.Add(Purchase("300", "B", "871210", "1000.00", "150.00"));
  }

  void AddEstimate(Text<4> estimate, Text<4> jobNumber) {
    station.Add(EstimateMasterRecord{
        .clientCode = "0007", .jobNumber = jobNumber, .estimateNumber = estimate});
  }

  // The job number of the line counts for agency time. The cost report goes by the estimate's
  // master record instead, and shows job 0000 when there is none.
  void AddLine(Text<4> estimate, Text<3> category, Number<11> amount, Number<6> hours = "",
               Text<4> jobNumber = "0042") {
    station.Add(BillingEstimateLineRecord{.clientCode = "0007",
                                          .estimateNumber = estimate,
                                          .billingCategory = category,
                                          .estimatedHours = hours,
                                          .estimatedAmount = amount,
                                          .jobNumber = jobNumber});
  }

  // `choices` are the date, the percent, the selection, agency time and the destination.
  ReportLines Run(std::string_view ranges, std::string_view choices, std::string_view keys = "") {
    // A test may run the report several times, so the output of the run before must go first.
    station.machine.printed.clear();
    // The ranges fill exactly 32 characters, because the choices are read by position: six for the
    // date, three for the percent and one for each of the rest.
    station.session.reportOptions = Concat(LeftAligned(ranges, 32), choices);
    station.Run<CompletenessReport>(keys);
    // The last choice decides where the lines went: S writes the report file, a blank or P the
    // printer.
    return LinesOf(choices.ends_with('S') ? station.ReportFile() : station.Printed());
  }

  // The category and the actual amount of each line that is listed.
  std::vector<std::string> Listed(std::string_view choices = "         AN ") {
    std::vector<std::string> listed;
    for (const std::string& line : Run("", choices)) {
      // Detail lines are recognised by their ending, a percentage or OVER; headings end otherwise.
      if (line.ends_with('%') || line.ends_with("OVER")) {
        // Mid counts from 1, so columns 5 to 8 give the category with the blank that separates it
        // from the amount.
        listed.push_back(Concat(Mid(line, 5, 4), Trim(Mid(line, 56, 10))));
      }
    }
    return listed;
  }

  Station station;
  ClientRecord client{.clientCode = "0007", .clientName = "Harbor Bank", .clientTaxFlags = "YY"};
  JobRecord job{.clientCode = "0007",
                .jobNumber = "0042",
                .jobTitleLine1 = "Annual report, with a title of more than forty",
                .jobTitleLine2 = "Second line",
                .jobTaxFlags = "YY"};
};

TEST_F(Completeness, ComparesEachEstimateWithItsOwnJobsCostsAndTaxes) {
  station.Add(Type2("500", " ", "871215", "25.00"));
  AddLine("0001", "100", "1200.00");
  AddLine("0001", "300", "1000.00");
  // A blank estimate counts as 0.00. With a cost against it the line says OVER, and without one,
  // as for 0002 below, 100%.
  AddLine("0001", "500", "");
  AddLine("0001", "996", "20.00");
  AddLine("0001", "997", "60.00");
  AddLine("0002", "100", "0.00");  // these two have lost their estimate
  AddLine("0002", "997", "60.00");

  EXPECT_THAT(
      Run("", "123187   ANS"),
      ElementsAreArray(Joined({
          Heading(1, ALL_COSTS, "12-31-87"),
          HarborBank("0001"),
          Columns(LISTING_ALL),
          {
              "    100  Copywriting                 $   1,200.00          800.00         67%",
              "    300  Printing                    $   1,000.00        1,150.00        115%",
              "    500  ** Not a billing category   $       0.00           25.00       OVER",
              // 1.5% of 1,000.00 and the state's 69.00, which is 6% of purchase and markup.
              "    996  City tax                    $      20.00           16.04         80%",
              "    997  State tax                   $      60.00           69.00        115%",
              "<EJECT>",
          },
          Heading(1, ALL_COSTS, "12-31-87"),
          {
              "    Client Name    : Harbor Bank                     ",
              "    Estimate No.   : 0002",
              "    Job No.        : 0007-0000  *** Not in Job file ***                 ",
              Blanks(72),
          },
          Columns(LISTING_ALL),
          {
              "    100  Copywriting                 $       0.00            0.00        100%",
              "    997  State tax                   $      60.00            0.00          0%",
              "$$END",
          },
      })));
}

TEST_F(Completeness, AJobsAgencyTimeGoesByHoursOverItsEstimatesAndSeveralPages) {
  // Date order 0 puts the day first. The run has no date, and the heading then shows the last day
  // of 1999.
  station.parameters.dateOrder = 0;
  AddLine("0001", "099", "1.00", "1.00");
  AddLine("0001", "200", "1.00", "1.00");
  // The hours field holds six characters, hence 1200.0. The job's 10.00 and 5.00 hours against it
  // make 1.25%, printed as 1%.
  AddLine("0002", "100", "1.00", "1200.0");
  // Job 0043 lies outside the range given to Run and must not appear.
  AddLine("0000", "100", "1.00", "1.00", "0043");
  ReportLines lines = {
      "    100  Copywriting                     1,200.00 hrs       15.00 hrs      1%"};
  // These 43 categories and category 100 make 44 lines. The first page takes 43, so the last one
  // proves that page 2 has a heading but no column titles.
  for (int category = 157; category <= 199; ++category) {
    AddLine("0003", std::to_string(category), "1.00", "2.50");
    lines.push_back("    " + std::to_string(category) +
                    "  ** Not a billing category           2.50 hrs        0.00 hrs      0%");
  }

  EXPECT_THAT(Run(Blanks(16) + "00070042", "       50LYP"),
              ElementsAreArray(Joined({
                  Heading(1, AGENCY_TIME, "31-12-99"),
                  HarborBank("0002"),
                  Columns("    Listing categories that are  50 % or less complete."),
                  ReportLines(lines.begin(), lines.end() - 1),
                  Heading(2, AGENCY_TIME, "31-12-99"),
                  {lines.back(), "<NORMAL><EJECT>"},
              })));
}

TEST_F(Completeness, SelectsByTheExactPercentBeforeTax) {
  station.Add(Type2("500", " ", "871215", "49.99"));
  station.Add(Type2("510", " ", "871215", "50.01"));
  // Actual costs of 1,200.00 are exactly 50%, which belongs to both "or more" and "or less". The
  // neighbours at 49.99% and 50.01% would round to the same 50.
  AddLine("0001", "100", "2400.00");
  AddLine("0001", "500", "100.00");
  AddLine("0001", "510", "100.00");
  // The tax comes to 69.00, a full 100%, yet the line is listed with the low ones, since the
  // selection is made before taxes are added.
  AddLine("0001", "997", "69.00");

  EXPECT_THAT(Listed("      050MN "), ElementsAre("100 1,200.00", "510 50.01"));
  EXPECT_THAT(station.Printed(), HasSubstr("that are  50 % or more complete."));
  // A blank selection works like L, and the percent may stand at the left of its field.
  EXPECT_THAT(Listed("      50  N "), ElementsAre("100 1,200.00", "500 49.99", "997 69.00"));
}

TEST_F(Completeness, GathersTheBilledMarkupsOfAClientWhoSeesThemApart) {
  for (const char* category : {"300", "399", "998"}) AddLine("0001", category, "100.00");
  EXPECT_THAT(Listed(), ElementsAre("300 1,150.00", "399 0.00", "998 0.00"));

  // With this code the 150.00 leaves category 300 and is listed under 399.
  client.markupCode = CLIENT_NO_VENDOR_MARKUP;
  station.Replace(client);
  EXPECT_THAT(Listed(), ElementsAre("300 1,000.00", "399 150.00", "998 0.00"));

  // Once 399 has a purchase of its own, the markups move on to 998: 150.00 and 1.50 make 151.50.
  station.Add(Purchase("399", "B", "871210", "10.00", "1.50"));
  EXPECT_THAT(Listed(), ElementsAre("300 1,000.00", "399 10.00", "998 151.50"));
}

TEST_F(Completeness, ClientAndJobCanEachBeExemptFromATax) {
  AddLine("0001", "996", "1.00");
  AddLine("0001", "997", "1.00");
  // The first flag is for the state tax. Without its 69.00 to build on, the city tax falls from
  // 16.04 to 15.00.
  client.clientTaxFlags = "NY";
  station.Replace(client);
  EXPECT_THAT(Listed(), ElementsAre("996 15.00", "997 0.00"));

  job.jobTaxFlags = "YN";
  station.Replace(job);
  EXPECT_THAT(Listed(), ElementsAre("996 0.00", "997 0.00"));
}

TEST_F(Completeness, WithoutProductionBillingThereAreNoCosts) {
  AddLine("0001", "300", "1.00");
  AddLine("0001", "997", "1.00");
  station.session.productionBillingPresent = 0;
  EXPECT_THAT(Listed(), ElementsAre("300 0.00", "997 0.00"));
}

TEST_F(Completeness, AnEstimateWithNothingToListLeavesOnlyTheNextOnesEject) {
  // The purchase stands at 115%, so a limit of 50% or less leaves nothing to print, not even a
  // heading.
  AddLine("0001", "300", "1000.00");
  EXPECT_THAT(Run("", "      050LN "), IsEmpty());

  AddLine("0002", "300", "1000.00");
  const ReportLines lines = Run("", "      050LN ");
  // One eject, 6 heading lines, 4 for client and job, 6 for the columns, the detail line and the
  // closing line make 19.
  ASSERT_THAT(lines, SizeIs(19));
  EXPECT_EQ(lines.front(), "<EJECT>");
  EXPECT_THAT(lines, Contains("    Estimate No.   : 0002"));
}

TEST_F(Completeness, EscIsNotedUnlessThePrinterHasHadNothingYet) {
  AddLine("0001", "100", "1.00");
  AddLine("0001", "300", "1.00");
  const std::string terminated = "*****  PRINTING TERMINATED BY THE OPERATOR *****";
  // Esc before any output leaves the printer untouched, but the report file still gets the notice
  // and its end mark.
  EXPECT_THAT(Run("", "         AN ", "<!Esc>"), IsEmpty());
  EXPECT_THAT(Run("", "         ANS", "<!Esc>"), ElementsAre(terminated + "$$END"));
  // The idle step lets printing begin before Esc arrives, so the notice now has to appear.
  EXPECT_THAT(Run("", "         AN ", "<Idle><!Esc>"), Contains(terminated + "<NORMAL><EJECT>"));
}

}  // namespace
}  // namespace estimating::krprogrs
