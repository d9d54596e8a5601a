/*
 * Runs the report that retells an estimate's audit trail and compares its pages line by line. The
 * fixture seeds one client, job, classification and estimate, and keeps a current line that Audit,
 * Comment and MoveTo share: MoveTo changes its category, Audit writes it under an action letter,
 * and Comment files remarks against the same category. Run starts the report and returns its lines
 * from the report file or the printer. The helpers above the fixture build the expected pages, so
 * their column widths are part of what is checked.
 */
#include "programs/KRVERRPT/verification_report.h"

#include "support/report_text.h"

namespace estimating::krverrpt {
namespace {

using testing::ElementsAreArray;

ReportLines Heading(int page) {
  return {
      page == 1 ? "<WIDE>" : "<EJECT><WIDE>",
      " ",
      Concat("21DEC87  14:05", Blanks(37), "ESTIMATE VERIFICATION REPORT", Blanks(43), "Page    ",
             std::to_string(page)),
      Concat("KQ", Blanks(55), "Acme Advertising", Blanks(58)),
      " ",
  };
}

ReportLines Columns() {
  return {
      " ",
      "             Record",
      "             Date &    Billing Category           Range Classification         Amount of    "
      "   Classification Reason",
      "    Action   Time                                    Vendor / hour-Employee    Estimate     "
      "   Revision Comments",
      "    -------  --------  -------------------------  ---------------------------  -------------"
      "   -----------------------------------",
  };
}

ReportLines AnnualReport() {
  return Joined({{
                     "    Client Name : 0007  " + LeftAligned("Harbor Bank", 32),
                     "    Job Title   : 0042  " + LeftAligned("Annual report", 50),
                     "    Class. Code : BROCH   " + LeftAligned("Brochure", 40),
                     "    Estimate No.: 0001",
                 },
                 Columns()});
}

// The comments begin in column 96.
ReportLines Entry(std::string_view line1, std::string_view line2,
                  std::string_view rangeComment = "", std::string_view revisionComment = "") {
  // An entry takes three lines, the blank one included, and both text lines are 130 wide: 95 for
  // the columns and 35 for a comment, padded even without one.
  return {LeftAligned(line1, 95) + LeftAligned(rangeComment, 35),
          LeftAligned(line2, 95) + LeftAligned(revisionComment, 35), " "};
}

// The original and the revised total of each group, and the net change.
ReportLines Totals(std::string_view estimate, const std::array<std::string_view, 9>& amounts) {
  const auto amount = [&](size_t n) { return RightAligned(amounts.at(n), 16) + " "; };
  // The block is 15 lines long, as much as five entries, on which the page limits tested below
  // depend.
  return {
      Blanks(13) + std::string(117, '='),
      Concat("                           Client: 0007   Estimate: ", estimate),
      " ",
      "                           *** Estimate Totals ***",
      "                           Original Agency time                        " + amount(0),
      "                           Revised  Agency time                        " + amount(1),
      "                           Original Purchases                          " + amount(2),
      "                           Revised  Purchases                          " + amount(3),
      "                           Original Expenses                           " + amount(4),
      "                           Revised  Expenses                           " + amount(5),
      "                           Original Other                              " + amount(6),
      "                           Revised  Other                              " + amount(7),
      "                                                                        ---------------",
      "                                 Net Change                            " + amount(8),
      "                                                                        ===============",
  };
}

class Verification : public testing::Test {
 protected:
  Verification() {
    SetUpForReports(station);
    station.Add(EstimatingControlRecord{
        .groups = {{{"Agency time"}, {"Purchases"}, {"Expenses"}, {"Other"}}}});
    station.Add(ClientRecord{.clientCode = "0007", .clientName = "Harbor Bank"});
    station.Add(
        JobRecord{.clientCode = "0007", .jobNumber = "0042", .jobTitleLine1 = "Annual report"});
    station.Add(ClassificationRecord{.classificationCode = "BROCH", .description = "Brochure"});
    station.Add(EstimateMasterRecord{.clientCode = "0007",
                                     .jobNumber = "0042",
                                     .estimateNumber = "0001",
                                     .classificationCode = "BROCH"});
    station.Add(BillingCategoryRecord{.categoryCode = "100", .categoryName = "Copywriting"});
    station.Add(BillingCategoryRecord{.categoryCode = "300", .categoryName = "Printing"});
    station.Add(EmployeeRecord{.employeeCode = "004", .employeeName = "Dev Ramaswamy"});
    station.Add(VendorRecord{.vendorCode = "BLUE", .vendorName = "Blue Heron Press"});
  }

  // Writes `line` into the audit trail, as of 9:30 and `second` on 2 November.
  void Audit(Text<1> action, Number<11> amount, Text<2> second = "00") {
    // The shared line itself is changed. The second goes back to 00 when it is left out, so it
    // does not carry over from the call before.
    line.estimatedAmount = amount;
    line.changedSecond = second;
    station.Add(BillingEstimateAuditRecord{action, line});
  }

  void Comment(Text<2> second, Text<35> onRange, Text<35> onCategory) {
    // Date, hour and minute repeat those of the shared line, leaving the second as the only part
    // of the time that differs.
    station.Add(EstimateRevisionRecord{line.clientCode, line.estimateNumber, line.categoryGroup,
                                       line.billingCategory, "000", onRange, onCategory, "11", "02",
                                       "87", "09", "30", second});
  }

  // The default clears a vendor set by an earlier call, so a move without a vendor leaves none
  // behind.
  void MoveTo(Text<2> group, Text<3> category, Text<3> employee, Text<4> vendor = "") {
    line.categoryGroup = group;
    line.billingCategory = category;
    line.employeeCode = employee;
    line.vendorCode = vendor;
  }

  ReportLines Run(std::string_view options, std::string_view keys = "") {
    station.machine.printed.clear();
    station.session.reportOptions = options;
    station.Run<VerificationReport>(keys);
    // Options ending in S send the report to a file, which is then read in place of the printer's
    // output.
    return LinesOf(options.ends_with('S') ? station.ReportFile() : station.Printed());
  }

  Station station;
  BillingEstimateLineRecord line{.clientCode = "0007",
                                 .estimateNumber = "0001",
                                 .billingCategory = "100",
                                 .estimatedHours = "2.50",
                                 .categoryGroup = "01",
                                 .changedMonth = "11",
                                 .changedDay = "02",
                                 .changedYear = "87",
                                 .changedHour = "09",
                                 .changedMinute = "30"};
};

TEST_F(Verification, TellsTheStoryOfEachEstimateAndTotalsIt) {
  MoveTo("01", "100", "000");
  // A, T and D entries are printed, as added, revised and deleted. F holds the figures before a
  // revision: it has no entry of its own but is subtracted from the revised total. C appears
  // nowhere, in print or in totals.
  Audit("A", "100.00");
  Audit("F", "110.00");
  MoveTo("01", "100", "004", "BLUE");
  Audit("T", "150.00", "10");
  Audit("C", "777.00");
  Audit("F", "150.00");
  // Revised agency time is now 100 - 110 + 150 - 150 + 1150 = 1,140.00, whereas the original total
  // counts the addition alone, 100.00.
  Audit("T", "1150.00", "20");
  // Of the five comments only two texts may be printed: More pages beside the revision at second
  // 10, Four more beside that at second 20. An addition gets no comment, and the remarks filed for
  // category 300 must not reach category 100, although a revision there shares their second.
  Comment("00", "An early reason", "Not for an addition");
  Comment("20", "More pages", "Four more");
  Comment("20", "", "In the same second");
  MoveTo("02", "300", "000", "BLUE");
  Audit("A", "2000.00");
  // The deletion takes revised purchases back to 0.00 while the original total keeps 2,000.00.
  // With 5.00 in the fourth group the net change is 1,145.00 - 2,100.00 = -955.00.
  Audit("D", "2000.00");
  Comment("10", "No revision to go with", "Of another category");
  MoveTo("04", "900", "");
  Audit("F", "0.00");
  Audit("T", "5.00", "10");
  // Groups outside 01 to 04 are left out of both entries and totals, so 777.00 must turn up
  // nowhere.
  for (const char* group : {"00", "05", "  "}) {
    MoveTo(group, "100", "000");
    Audit("A", "777.00");
  }
  // Client 0007 is still found, but without an estimate record there is no job or classification
  // to look up. Page numbers start again at 1 for this second estimate.
  line.estimateNumber = "0002";  // which has been deleted
  MoveTo("04", "900", "", "GONE");
  Audit("A", "1.00");

  // clang-format off
  EXPECT_THAT(Run("                S"), ElementsAreArray(Joined({
      Heading(1),
      AnnualReport(),
      Entry("    ADDED    11-02-87  100 Copywriting            Agency time",
            "             09:30                                     2.50  * Not Assigned           100.00"),
      Entry("    REVISED  11-02-87  100 Copywriting",
            "             09:30                                     2.50  Dev Ramaswamy            150.00",
            "More pages"),
      Entry("    REVISED  11-02-87  100 Copywriting",
            "             09:30                                     2.50  Dev Ramaswamy          1,150.00",
            "", "Four more"),
      Entry("    ADDED    11-02-87  300 Printing               Purchases",
            "             09:30                                   Blue Heron Press               2,000.00"),
      Entry("    DELETED  11-02-87  300 Printing",
            "             09:30                                   Blue Heron Press               2,000.00"),
      Entry("    REVISED  11-02-87  900 ** Not a billing cate  Other",
            "             09:30                                                                      5.00"),
      Totals("0001", {"100.00", "1,140.00", "2,000.00", "0.00", "0.00", "0.00", "0.00", "5.00", "-955.00"}),
      {"<EJECT>"},
      Heading(1),
      {
          "    Client Name : 0007  " + LeftAligned("Harbor Bank", 32),
          "    Job Title   :       " + LeftAligned("*** Not in Job file ***", 50),
          "    Class. Code :         " + LeftAligned("*** Not in file ***", 40),
          "    Estimate No.: 0002",
      },
      Columns(),
      Entry("    ADDED    11-02-87  900 ** Not a billing cate  Other",
            "             09:30                                   *** Not in file ***                1.00"),
      Totals("0002", {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "1.00", "1.00", "0.00"}),
      {"<NORMAL><EJECT>"},
  })));
  // clang-format on
}

// The entries `first` to `last` of a run of additions of 1.00 each, with the day first.
ReportLines Additions(int first, int last) {
  // The group name stands only at the first entry of its group; entry 16 opens a new page and
  // still goes without it. No employee or vendor is set, so neither a name nor the line's 2.50
  // hours is printed.
  ReportLines lines;
  for (int number = first; number <= last; ++number) {
    lines = Joined({lines, Entry(Concat("    ADDED    02-11-87  100 Copywriting            ",
                                        number == 1 ? "Agency time" : ""),
                                 Concat("             09:30", Blanks(70), "1.00"))});
  }
  return lines;
}

ReportLines TotalOfAdditions(std::string_view total) {
  // Additions count in both totals, so original and revised agree and the net change is zero.
  return Totals("0001", {total, total, "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"});
}

TEST_F(Verification, APageHoldsFifteenEntriesOrTenAndTheTotals) {
  station.parameters.dateOrder = 0;
  // A page has room for 45 lines of entries and totals. Fifteen entries of 3 lines fill page 1;
  // the other ten take 30 lines on page 2 and the totals the remaining 15.
  for (int number = 1; number <= 25; ++number) Audit("A", "1.00");
  const ReportLines start = Joined({Heading(1), AnnualReport(), Additions(1, 15), Heading(2),
                                    AnnualReport(), Additions(16, 25)});
  EXPECT_THAT(Run(""),
              ElementsAreArray(Joined({start, TotalOfAdditions("25.00"), {"<NORMAL><EJECT>"}})));

  // Entry 26 brings page 2 to 33 lines, leaving 12, so the totals move to page 3 with the
  // estimate's heading repeated.
  Audit("A", "1.00");
  EXPECT_THAT(Run(""), ElementsAreArray(Joined({start,
                                                Additions(26, 26),
                                                Heading(3),
                                                AnnualReport(),
                                                TotalOfAdditions("26.00"),
                                                {"<NORMAL><EJECT>"}})));
}

TEST_F(Verification, EscStillTotalsWhatWasPrinted) {
  station.parameters.dateOrder = 0;
  // Three are written so that one is left when Esc arrives after the second. The totals must cover
  // just the two printed, 2.00, not the whole trail.
  for (int number = 1; number <= 3; ++number) Audit("A", "1.00");
  EXPECT_THAT(Run("", "<Idle><Idle><!Esc>"),
              ElementsAreArray(Joined({
                  Heading(1),
                  AnnualReport(),
                  Additions(1, 2),
                  TotalOfAdditions("2.00"),
                  {"*****  PRINTING TERMINATED BY THE OPERATOR *****<NORMAL><EJECT>"},
              })));
}

TEST_F(Verification, AClientWithoutAnAuditTrailGetsThePageHeadingAlone) {
  Audit("A", "1.00");
  EXPECT_THAT(Run("0006             "),
              ElementsAreArray(Joined({Heading(1), {"<NORMAL><EJECT>"}})));
  // A client number alone is widened to that client's full range, 0006-0001 to 0006-9999, and
  // written back to the session.
  EXPECT_EQ(station.session.reportOptions, "0006000100069999 ");
}

}  // namespace
}  // namespace estimating::krverrpt
