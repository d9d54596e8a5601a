/*
 * Runs the abbreviated estimate listing for a range of estimates and compares the lines it prints.
 * AddEstimate stores a master with its lines, while AddLines by itself makes lines that have no
 * master. Run puts the range into the session before the program starts; the printed heading and
 * the session then show how an incomplete range was filled in.
 */
#include "programs/KRBRIEF/abbreviated_listing.h"

#include "support/report_text.h"

namespace estimating::krbrief {
namespace {

using testing::ElementsAreArray;

ReportLines Heading(int page, std::string_view range) {
  return {
      page == 1 ? "<NORMAL>" : "<EJECT><NORMAL>",
      "21DEC87  14:05           ABBREVIATED ESTIMATE RECORDS                 Page    " +
          std::to_string(page),
      "KQ                             Acme Advertising                                ",
      Concat("                       Client-Estimate ", range, " "),
      " ",
      "                     Client Name                                       Total",
      "  Est #  Client-Job  Estimate Description                       Estimated Amount",
      "  -----  ----------  -----------------------------------------  ----------------",
  };
}

class Listing : public testing::Test {
 protected:
  Listing() {
    SetUpForReports(station);
    // Client 0007 gets a name here. Client 0009 is used without a record, which brings out the
    // text for a missing client.
    station.Add(ClientRecord{.clientCode = "0007", .clientName = "Harbor Bank"});
  }

  void AddLines(Text<4> client, Text<4> estimate, const std::vector<std::string>& amounts) {
    // Counting from 100 gives the lines of one call distinct categories. A second call for the
    // same estimate would start at 100 again and repeat them.
    int category = 100;
    for (const std::string& amount : amounts) {
      station.Add(BillingEstimateLineRecord{.clientCode = client,
                                            .estimateNumber = estimate,
                                            .billingCategory = std::to_string(category++),
                                            .estimatedAmount = amount});
    }
  }

  void AddEstimate(Text<4> client, Text<4> estimate, Text<4> job, Text<44> description,
                   const std::vector<std::string>& amounts) {
    station.Add(EstimateMasterRecord{.clientCode = client,
                                     .jobNumber = job,
                                     .estimateNumber = estimate,
                                     .jobDescription = description});
    AddLines(client, estimate, amounts);
  }

  void Run(std::string_view options, std::string_view keys = "") {
    station.session.reportOptions = options;
    station.Run<AbbreviatedListing>(keys);
  }

  Station station;
};

// 1200.10, 34.45 and a blank, which adds nothing, make 1,234.55. Estimate 0002 has no lines and
// 0003 has no master, so neither is listed or counted. Descriptions are cut after 40 characters.
// 99999999.99 + 0.01 must still print in full as 100,000,000.00.
TEST_F(Listing, TotalsEachEstimateThatHasLinesUnderItsClient) {
  AddEstimate("0007", "0001", "0042", "Annual report, with a title of forty-four ch",
              {"1200.10", "34.45", ""});
  AddEstimate("0007", "0002", "0043", "No lines", {});
  AddLines("0007", "0003", {"999.00"});
  AddEstimate("0007", "0004", "", "Credit", {"-5.00"});
  AddEstimate("0009", "0004", "", "Too wide", {"99999999.99", "0.01"});
  AddEstimate("0009", "0005", "0001", "No lines either", {});
  // Sixteen blanks leave the range open, which the heading shows as 0001 thru 9999 without a
  // client. With the S after them the output is read from the report file; the other tests read
  // the printer.
  Run("                S");

  EXPECT_THAT(
      LinesOf(station.ReportFile()),
      ElementsAreArray(Joined({
          Heading(1, "    -0001 thru     -9999"),
          {
              "                     Harbor Bank                                 ",
              "  0001   0007-0042   Annual report, with a title of forty-fou           1,234.55",
              "  0004   0007-       Credit                                                -5.00",
              " ",
              "                     *** Not in file ***                         ",
              "  0004   0009-0000   Too wide                                      100,000,000.00",
              "",
              "      3   Estimates Printed.",
              "<NORMAL><EJECT>",
          },
      })));
  EXPECT_EQ(station.session.programName, "KRBRIEF");
}

// After 8 heading lines and the client's name, page 1 takes 47 estimates. The 48th goes to page 2,
// where the name is not repeated. Clients 0006 and 0008 lie just outside the range and must not
// appear.
TEST_F(Listing, AClientAloneGivesAllItsEstimatesOverSeveralPages) {
  AddEstimate("0006", "0001", "0001", "Before", {"1.00"});
  AddEstimate("0008", "0001", "0001", "After", {"1.00"});
  ReportLines lines;
  for (int number = 1; number <= 48; ++number) {
    AddEstimate("0007", ZeroFilled(number, 4), "0042", "Poster", {"2.50"});
    lines.push_back("  " + ZeroFilled(number, 4) +
                    "   0007-0042   Poster                                                 2.50");
  }
  Run("0007             ");

  EXPECT_THAT(LinesOf(station.Printed()),
              ElementsAreArray(Joined({
                  Heading(1, "0007-0001 thru 0007-9999"),
                  {"                     Harbor Bank                                 "},
                  ReportLines(lines.begin(), lines.end() - 1),
                  Heading(2, "0007-0001 thru 0007-9999"),
                  {lines.back(), "", "      48   Estimates Printed.", "<NORMAL><EJECT>"},
              })));
  // The filled-in range is written back to the session as client, estimate, client, estimate and
  // one more character.
  EXPECT_EQ(station.session.reportOptions, "0007000100079999 ");
}

// A range without its second half ends where it begins, at 0007-0001. The Esc comes early enough
// that neither the client's name nor the estimate follows the heading.
TEST_F(Listing, EscPutsTheTerminatedTextInPlaceOfTheCount) {
  AddEstimate("0007", "0001", "0042", "Poster", {"2.50"});
  Run("00070001", "<!Esc>");
  EXPECT_THAT(LinesOf(station.Printed()),
              ElementsAreArray(Joined({
                  Heading(1, "0007-0001 thru 0007-0001"),
                  {"*****  PRINTING TERMINATED BY THE OPERATOR *****<NORMAL><EJECT>"},
              })));
}

}  // namespace
}  // namespace estimating::krbrief
