/*
 * Drives the estimate line form by keystrokes and checks the screen, the stored line, the audit
 * pair and the revision comments that result. Typed hours or amounts are priced from the estimate,
 * category, employee and rate records, and the outcome moves the adjusted total before anything is
 * saved. A save then writes the line under a new status, with audit and revision records where the
 * change calls for them. The later tests cover what must stay untouched: refused amounts,
 * abandoned edits, another station's version and a failing write. Keys typed in one test build on
 * the form left by the keys before them, so their order matters.
 */
#include "programs/KRCUSTM/customizing.h"
#include "programs/KRCUSTM/line_status.h"

namespace estimating::krcustm {
namespace {

using ChangingALine = Customizing;

// Runs the status rule by itself, without a screen. From status A, a first amount (blank to 5.00)
// gives C and a moved one (5.00 to 5.01) gives R. From status C, even blank to 5.00 gives R, and a
// line at R stays there.
TEST(LineStatus, MovesFromAddedToChangedToRevised) {
  const struct {
    const char *status, *how, *amountBefore, *vendor, *hours, *amount, *expected;
  } cases[] = {
      {"A", "O", "", "", "", "5.00", "C"},         {" ", "O", "", "", "", "5.00", "C"},
      {"A", "P", "5.00", "LUMN", "", "5.00", "C"}, {"A", "O", "5.00", "", "", "5.01", "R"},
      {"A", "T", "5.00", "", "1.00", "5.00", "R"}, {"A", "P", "5.00", "LUMN", "", "0.00", "C"},
      {"A", "P", "5.00", "", "", "0.00", "R"},     {"A", "P", "5.00", "LUMN", "", "", "R"},
      {"A", "M", "5.00", "", "", "", "C"},         {"A", "O", "5.00", "", "", "", "R"},
      {"A", "T", "5.00", "", "", "", "C"},         {"A", "T", "5.00", "", "1.00", "", "R"},
      {"C", "O", "5.00", "", "", "5.00", "C"},     {"C", "O", "", "", "", "5.00", "R"},
      {"C", "P", "5.00", "LUMN", "", "5.00", "R"}, {"R", "O", "5.00", "", "", "5.00", "R"},
  };
  for (const auto& c : cases) {
    // The earlier line has no vendor and no hours, so whatever a case gives for these counts as
    // newly entered.
    const Line before{.estimatedAmount = c.amountBefore, .lineStatus = c.status, .howCode = c.how};
    const Line after{.vendorCode = c.vendor,
                     .estimatedHours = c.hours,
                     .estimatedAmount = c.amount,
                     .howCode = c.how};
    // The reference points into the array, so the subtraction gives the zero-based number of the
    // failing case.
    EXPECT_EQ(LineStatusAfter(before, ChangeKindOf(before, after)), c.expected)
        << "case " << &c - cases;
  }
}

TEST_F(ChangingALine, PricesHoursShowsTheWorkingAndAuditsTheFirstEntry) {
  // 10 hours at the category's 50.00 make 500.00. The adjusted total still reads 1,035.00 at this
  // point, because the computed amount is displayed but not yet entered.
  Run(LIST + TIME_LINE + "5<Enter>10<Enter>");
  EXPECT_THAT(station.Text(), HasSubstr(R"(
   Client Code  0001  Harbor Light Bakery
   Estimate No  0007  Spring brochure                 Class. Code BROCH
   Bill Cat     100   Account management             ┌───────────────────────┐
                                                     │Client's Budget        │
   Empl Code    005   June Okafor-Feathers           │        2,500.00       │
                                                     │                       │
   Vendor Code                                       │Original Total Estimate│
                                                     │        1,035.00       │
   Estimate Hrs  10.00                               │Adjusted Total Estimate│
   Estimate Amt      500.00                          │        1,035.00       │
                                                     └───────────────────────┘
   Range Commts
   Cat. Commts                                     ┌─────Calculations────────┐
                                                   │                         │
                                                   │HOW =  B                 │
                                                   │RATE=  50.00             │
)"));
  EXPECT_THAT(station.TakeTones(), ElementsAre(TONE_600));

  station.Type("<Enter>");
  EXPECT_THAT(station.Row(8),
              HasSubstr("100 Account managem  005                     10.00       500.00"));
  // The text ends in the stamp, date and then time, which the save put on the line. Status C
  // stands right after the amount.
  EXPECT_EQ(RecordText(Stored(time)), "00010007100005     10.00     500.00C01T0042122187140509");
  const auto trail = station.All<BillingEstimateAuditRecord>();
  ASSERT_THAT(trail, SizeIs(2));
  // An audited change is a pair: F holds the line as it was before, T as it was stored.
  EXPECT_EQ(RecordText(trail[0]), Concat("F", RecordText(time)));
  EXPECT_EQ(RecordText(trail[1]), Concat("T", RecordText(Stored(time))));
  EXPECT_THAT(Revisions(), IsEmpty());
}

TEST_F(ChangingALine, TakesTheHourlyRateThatTheEstimateAsksFor) {
  // Prices the time line afresh for one setting. The keys stop before a save, so the stored line
  // stays blank for the next call, while changes to `estimate` carry over because the whole record
  // is replaced.
  const auto priced = [&](const char* how, const char* employee, const char* hours = "10") {
    estimate.recalculateHow = how;
    station.Replace(estimate);
    Run(Concat(LIST, TIME_LINE, employee, "<Enter>", hours, "<Enter>"));
    return Amount();
  };
  // Over ten hours, 2 takes the employee's second rate (82), D the category's third (70) and F the
  // estimate's fixed 110.00. N prices at zero. With employee 000 there is no rate for 1 or E to
  // take, and the amount stays blank instead of becoming 0.00.
  EXPECT_EQ(priced("2", "5"), "820.00");
  EXPECT_EQ(priced("D", "0"), "700.00");
  EXPECT_EQ(priced("F", "0"), "1100.00");
  EXPECT_EQ(priced("N", "5"), "0.00");
  EXPECT_EQ(priced("1", "0"), "");
  EXPECT_EQ(priced("E", "0"), "");

  station.Add(BillingRateRecord{.rateKeyType = "1",
                                .clientCode = "0001",
                                .employeeCode = "005",
                                .rate1 = "91",
                                .rate3 = "93"});
  station.Add(BillingRateRecord{.rateKeyType = "4",
                                .clientCode = "0001",
                                .jobNumber = "0042",
                                .billingCategory = "100",
                                .rate1 = "55.50"});
  // The client's own rate record now replaces the employee's 83 with 93, yet E still takes 81 from
  // the employee file and not 91. For B the job's 55.50 replaces the category's 50.00: a quarter
  // hour is 13.875, rounded to 13.88, and one hour in whole dollars is 56.00.
  EXPECT_EQ(priced("3", "5"), "930.00");
  EXPECT_EQ(priced("E", "5"), "810.00");
  EXPECT_EQ(priced("B", "5", ".25"), "13.88");
  estimate.roundToDollar = "Y";
  EXPECT_EQ(priced("B", "5", "1"), "56.00");
}

TEST_F(ChangingALine, ShowsAComputedAmountBeforeF9SavesItAsAFirstEntry) {
  // Hours without an amount: passing the hours field prices them at 2 x 50.00. The first F9 must
  // show that figure rather than save a number the user has not seen, and the second one saves it.
  time.estimatedHours = "2.00";
  station.Replace(time);
  Run(LIST + TIME_LINE + "5<Enter><Enter><F9>");
  EXPECT_EQ(Amount(), "100.00");
  EXPECT_THAT(AuditTrail(), IsEmpty());
  station.Type("<F9>");
  // The first entry ends in a blank because the earlier amount was empty.
  EXPECT_THAT(AuditTrail(), ElementsAre("F A ", "T C 100.00"));
}

TEST_F(ChangingALine, OffersTheMarkupOnAPurchase) {
  Run(LIST + PURCHASE_LINE + "lumn<Enter>100.70<Enter>");
  EXPECT_EQ(At(13, 5, 40), "Add Markup to       100.70 Y/N ?");
  // The x is no answer and leaves the question standing; the y then takes the markup.
  station.Type("xy");
  EXPECT_EQ(At(13, 5, 40), "");
  EXPECT_EQ(At(17, 53, 25), "Vendor Amt.       100.70");
  EXPECT_EQ(At(18, 53, 25), "Times Markup       15.00%");
  // 15% of 100.70 is 15.105, and the sum of 115.805 rounds up to 115.81. With the expense of 35.00
  // the adjusted total becomes 150.81.
  EXPECT_EQ(At(19, 53, 25), "Gross Bill        115.81");
  EXPECT_EQ(AdjustedTotal(), "150.81");

  // Where no question is asked, the answer lands in the range comments.
  const auto billed = [&](const char* keys) {
    // Returns the amount followed by whatever reached the range comments, so a trailing y proves
    // that no question was asked.
    station.Replace(estimate);
    Run(Concat(LIST, PURCHASE_LINE, "<Enter>", keys));
    return Concat(Amount(), At(14, 17, 35));
  };
  EXPECT_EQ(billed("100<Enter><Esc>"), "100.00");
  EXPECT_EQ(billed("0<Enter>y"), "0.00y");
  // A category of another kind has no markup of its own, whatever its bytes there read as.
  BillingCategoryRecord photography = station.Stored<BillingCategoryRecord>("300");
  station.Replace(BillingCategoryRecord{
      .categoryCode = "300", .categoryKind = "1", .overlay = " 95.00 95.00 95.00"});
  // The question still comes, as the y was consumed, but the answer adds nothing.
  EXPECT_EQ(billed("100<Enter>y"), "100.00");
  station.Replace(photography);
  station.Add(BillingRateRecord{
      .rateKeyType = "3", .clientCode = "0001", .billingCategory = "300", .markupPercent = "10"});
  // The client's rate record for this category gives 10%, which goes before the category's 15%.
  EXPECT_EQ(billed("100<Enter>y"), "110.00");
  estimate.markupHow = "F";
  estimate.roundToDollar = "Y";
  // F uses the estimate's own 20%: 100.70 becomes 120.84 and, in whole dollars, 121.00.
  EXPECT_EQ(billed("100.70<Enter>y"), "121.00");
  estimate.clientMarkupCode = "S";
  EXPECT_EQ(billed("100<Enter>y"), "100.00y");
  // The code has to be cleared first, or it would suppress the question and hide the effect of a
  // zero percentage.
  estimate.clientMarkupCode = "";
  estimate.markupPercent = "0";
  EXPECT_EQ(billed("100<Enter>y"), "100.00y");
}

TEST_F(ChangingALine, AsksAboutAnUntouchedAmountOnlyOnAChangedLine) {
  // The line still has status A, so F9 saves without asking and moves it to C. Opened again as a C
  // line with the same amount, it does ask. Neither save leaves an audit record, because the
  // amount did not move.
  Run(LIST + PURCHASE_LINE + "<F9>");
  EXPECT_EQ(Stored(purchase).lineStatus, "C");
  station.Type("<F2><F9>");
  EXPECT_THAT(station.Row(13), HasSubstr("Add Markup to"));
  station.Type("n");
  EXPECT_THAT(station.Row(1), HasSubstr("List of Estimate Records"));
  EXPECT_EQ(Stored(purchase).lineStatus, "C");
  EXPECT_THAT(AuditTrail(), IsEmpty());
}

TEST_F(ChangingALine, RefusesUnknownCodesAndAnAmountThatCannotFit) {
  // An employee missing from the file is reported as soon as the form opens, with the cursor on
  // that field.
  purchase.employeeCode = "777";
  station.Replace(purchase);
  Run(LIST + PURCHASE_LINE);
  EXPECT_EQ(At(7, 23, 30), "* Not in Employee file *");
  EXPECT_EQ(station.Cursor(), (Place{7, 17}));

  station.Type("0<Enter>new<Enter>");
  EXPECT_EQ(At(7, 23, 30), "Not Assigned");
  EXPECT_EQ(At(9, 23, 30), "*** Not in file ***");
  EXPECT_EQ(station.Cursor().row, 9);

  // The vendor is looked up again when the field is left, so a record added while the form is open
  // is found by pressing Enter once more.
  station.Add(VendorRecord{.vendorCode = "NEW", .vendorName = "Added meanwhile"});
  station.Type("<Enter>99999999.99<Enter>y");
  EXPECT_EQ(At(9, 23, 30), "Added meanwhile");
  // The typed 99999999.99 fits, but 15% on top gives 114999999.99, which is one digit too long.
  EXPECT_THAT(station.Row(25), HasSubstr("The amount 114999999.99 is too large for its field."));
  station.Type("<Esc>");
  EXPECT_EQ(station.Cursor().row, 12);
  EXPECT_EQ(Amount(), "1000.00");
}

// An amount that would fit only without its cents is as much too large, however it comes about.
TEST_F(ChangingALine, AnAmountTooLargeForItsFieldLeavesTheOldOne) {
  estimate.recalculateHow = "F";
  estimate.fixedHourlyRate = "110.01";
  station.Replace(estimate);
  time.estimatedHours = "10.00";
  time.estimatedAmount = "1100.00";
  station.Replace(time);
  Run(LIST + TIME_LINE + "5<Enter>909091<Enter>");
  // 909091 hours at 110.01 make 100009100.91. Escape restores the earlier amount and returns to
  // the hours, the field that caused the refusal.
  EXPECT_THAT(station.Row(25), HasSubstr("The amount 100009100.91 is too large for its field."));
  station.Type("<Esc>");
  EXPECT_EQ(Amount(), "1100.00");
  EXPECT_EQ(station.Cursor().row, 11);
  station.Type("<Esc>");
  EXPECT_EQ(RecordText(Stored(time)), RecordText(time));

  Run(LIST + PURCHASE_LINE + "lumn<Enter>90000000.01<Enter>y");
  EXPECT_EQ(At(19, 53, 25), "Gross Bill 103,500,000.01");
  EXPECT_THAT(station.Row(25), HasSubstr("The amount 103500000.01 is too large for its field."));
  station.Type("<Esc>");
  EXPECT_EQ(Amount(), "1000.00");
  // The tones were not taken before this, so the list spans both runs.
  EXPECT_THAT(station.TakeTones(), ElementsAre(TONE_600, BEEP, TONE_600, TONE_600, BEEP));
}

// What was typed is what is refused: the hours go back with the amount, and F9 saves neither.
TEST_F(ChangingALine, RefusesHoursThatPriceTheLineBeyondItsField) {
  estimate.recalculateHow = "F";
  estimate.fixedHourlyRate = "100.01";
  station.Replace(estimate);
  time.employeeCode = "005";
  time.estimatedHours = "4.75";
  // 4.75 hours at 100.01 make 475.0475, stored as 475.05, so the line is consistent before the
  // refused change to 999999 hours.
  time.estimatedAmount = "475.05";
  station.Replace(time);
  Run(LIST + TIME_LINE + "<Enter>999999<Enter>");
  EXPECT_THAT(station.Row(25), HasSubstr("The amount 100009899.99 is too large for its field."));
  EXPECT_EQ(At(18, 53, 25), "RATE= 100.01");

  station.Type("<Esc>");
  EXPECT_EQ(At(11, 17, 6), "4.75");
  EXPECT_EQ(Amount(), "475.05");
  // The working of the refused price has to leave the box as well, or it would explain an amount
  // that is no longer there.
  EXPECT_EQ(At(18, 53, 25), "");
  EXPECT_EQ(station.Cursor().row, 11);
  EXPECT_THAT(station.TakeTones(), ElementsAre(TONE_600, BEEP));
  station.Type("<F9>");
  EXPECT_THAT(station.Row(1), HasSubstr("List of Estimate Records"));
  // The first 35 characters run from the client code through the amount. The status and stamp
  // behind them are left out, since saving may renew those.
  EXPECT_EQ(RecordText(Stored(time)).substr(0, 35), RecordText(time).substr(0, 35));
  EXPECT_THAT(AuditTrail(), IsEmpty());
}

TEST_F(ChangingALine, RefusesAnEmployeeWhoseRatePricesTheHoursBeyondTheField) {
  station.Add(
      EmployeeRecord{.employeeCode = "006", .employeeName = "Ray Vance", .rate1 = "140.01"});
  estimate.recalculateHow = "1";
  station.Replace(estimate);
  time.employeeCode = "000";
  time.estimatedHours = "999999";
  station.Replace(time);
  Run(LIST + TIME_LINE + "6<Enter>");
  // 999999 hours at 140.01 are too much, while the same hours at the 81 of employee 005 give
  // 80999919 and fit. The employee is therefore the field that goes back, and the hours stay.
  EXPECT_THAT(station.Row(25), HasSubstr("The amount 140009859.99 is too large for its field."));

  station.Type("<Esc>");
  EXPECT_EQ(At(7, 17, 30), "000   Not Assigned");
  EXPECT_EQ(station.Cursor().row, 7);
  station.Type("5<Enter><Enter><Enter>");
  EXPECT_EQ(Stored(time).employeeCode, "005");
  EXPECT_EQ(Stored(time).estimatedAmount.Value(), 80999919);
}

// The box goes back to the working of the amount that stays, and so do the totals.
TEST_F(ChangingALine, ShowsTheWorkingOfTheAmountKeptAfterARefusedGrossBill) {
  // The first amount is accepted at 115.00; Up returns to the field for a second one that is
  // refused.
  Run(LIST + PURCHASE_LINE + "lumn<Enter>100<Enter>y<Up>90000000.01<Enter>y");
  EXPECT_EQ(At(19, 53, 25), "Gross Bill 103,500,000.01");

  station.Type("<Esc>");
  EXPECT_EQ(Amount(), "115.00");
  EXPECT_EQ(At(17, 53, 25), "Vendor Amt.       100.00");
  EXPECT_EQ(At(19, 53, 25), "Gross Bill        115.00");
  EXPECT_EQ(AdjustedTotal(), "150.00");
  station.Type("<F9><F9>");
  // The kept amount already includes its markup. Adding it once more would store 132.25.
  EXPECT_EQ(Stored(purchase).estimatedAmount.Value(), 115);
}

TEST_F(ChangingALine, TakesAnyVendorWhereThereIsNoVendorFile) {
  // With the vendor file marked absent there is nothing to check against, so the code is accepted,
  // in capitals, and listed.
  station.session.vendorFilePresent = 0;
  Run(LIST + PURCHASE_LINE + "none<F9>");
  EXPECT_EQ(Stored(purchase).vendorCode, "NONE");
  EXPECT_THAT(station.Row(9), HasSubstr("000  NONE" + Blanks(26) + "1000.00"));
}

TEST_F(ChangingALine, KeepsTheCommentsOfARevisionUnderTheLinesStampAlsoPastMidnight) {
  // Moving 35.00 to 40.00 is a revision, so F9 stops at the range comments instead of saving.
  Run(LIST + EXPENSE_LINE + "<Enter>40<F9>");
  EXPECT_EQ(station.Cursor(), (Place{14, 17}));
  EXPECT_THAT(station.TakeTones(), ElementsAre(TONE_1300));

  // The clock passes midnight while the comments are still open. Line and revision must both carry
  // the time of the save, or the two could not be matched by their stamp.
  station.machine.clock.now = {"12", "22", "87", "00", "01", "02"};
  station.Type("Rush job<Enter>Two more trips<Enter>");
  EXPECT_THAT(AuditTrail(), ElementsAre("F A 35.00", "T R 40.00"));
  ASSERT_THAT(Revisions(), SizeIs(1));
  // The key is client 0001, estimate 0007, group 03, category 500 and employee 000.
  EXPECT_EQ(RecordText(Revisions()[0]), Concat("0001000703500000", LeftAligned("Rush job", 35),
                                               LeftAligned("Two more trips", 35), "122187000102"));
  EXPECT_EQ(Right(RecordText(Stored(expense)), 12), "122187000102");

  // The range's comment is offered again, but not in another range, where it may be left blank.
  station.Type("<F2><Enter>45<F9>");
  EXPECT_EQ(Revisions().at(1).rangeComments, "Rush job");
  EXPECT_EQ(Revisions().at(1).categoryComments, "");
  station.Type(PURCHASE_LINE + "<Enter>900<Enter>n<F9><F9>");
  EXPECT_EQ(Stored(purchase).lineStatus, "R");
  // The purchase was revised too, but with blank comments no revision record is written.
  EXPECT_THAT(Revisions(), SizeIs(2));
}

TEST_F(ChangingALine, LeavesNothingOfAChangeThatIsAbandonedOrTakenBack) {
  expense.lineStatus = "C";
  station.Replace(expense);
  Run(LIST + EXPENSE_LINE + "<Enter>55<Enter><Up>85<Enter>Never mind<Enter>");
  // The adjusted total counts from the stored 35.00: 1,035.00 - 35.00 + 85.00. The 55.00 tried in
  // between must not leave a trace in it.
  EXPECT_EQ(AdjustedTotal(), "1,085.00");

  station.Type("<Esc><F3>");
  EXPECT_EQ(At(14, 17, 35), "");
  EXPECT_EQ(AdjustedTotal(), "");
  station.Type("n<F2>");
  EXPECT_EQ(AdjustedTotal(), "1,035.00");

  // Typing the stored 35.00 again takes the revision back, so Enter returns to the list without
  // storing the comment already typed.
  station.Type("<Enter>55<Enter>Or not<Up>35<Enter>");
  EXPECT_THAT(station.Row(1), HasSubstr("List of Estimate Records"));
  EXPECT_EQ(Stored(expense).lineStatus, "C");
  EXPECT_THAT(AuditTrail(), IsEmpty());
  EXPECT_THAT(Revisions(), IsEmpty());
}

TEST_F(ChangingALine, CarriesTheAdjustedTotalThroughZeroAndPastADeleteUntilTheNextList) {
  // The credit brings the adjusted total to 1000.00 - 1000.00 = 0. Zero must be kept as a real
  // total, so that raising the purchase by 200.00 gives 200.00.
  Run(LIST + EXPENSE_LINE + "<Enter>-1000<Enter>Credit<F9>" + PURCHASE_LINE +
      "<Enter>1200<Enter>n");
  EXPECT_EQ(OriginalTotal(), "1,035.00");
  EXPECT_EQ(AdjustedTotal(), "200.00");

  // Deleting the credit line leaves the running total alone. Once the list is built anew, both
  // totals are summed from the stored lines, where just the purchase of 1200.00 is left.
  station.Type("More<F9><End><F3>y" + TIME_LINE);
  EXPECT_EQ(AdjustedTotal(), "200.00");
  station.Type("<Esc><Esc><F10><F10>" + TIME_LINE);
  EXPECT_EQ(OriginalTotal(), "1,200.00");
  EXPECT_EQ(AdjustedTotal(), "1,200.00");
}

TEST_F(ChangingALine, StartsAfreshFromAnotherStationsVersion) {
  Run(LIST + EXPENSE_LINE + "<Enter>135<Enter>Mine<Enter>");
  // Writes the line behind the open form, so the save finds a version other than the one it
  // started from.
  expense.estimatedAmount = "50.00";
  expense.lineStatus = "C";
  station.Replace(expense);
  station.Type("<Enter>");
  EXPECT_THAT(station.Row(25), HasSubstr("Another station changed this record."));
  EXPECT_THAT(AuditTrail(), IsEmpty());

  station.Type("x");
  EXPECT_EQ(OriginalTotal(), "1,035.00");
  EXPECT_EQ(AdjustedTotal(), "1,050.00");
  EXPECT_EQ(At(14, 17, 35), "");
  station.Type("<Enter>60<Enter>");
  EXPECT_EQ(AdjustedTotal(), "1,060.00");
  station.Type("Again<F9>");
  // The F record shows 50.00, the other station's amount, and not the 35.00 this form first opened
  // with.
  EXPECT_THAT(AuditTrail(), ElementsAre("F C 50.00", "T R 60.00"));
  EXPECT_THAT(Revisions(), SizeIs(1));
}

// Station B saves first. A's list and adjusted total then show the lines as B left them, whether A
// learns of it from a refused save or from picking the line, and A's next change counts from there.
TEST_F(ChangingALine, ListsAndCountsTheLinesAsAnotherStationLeftThem) {
  Station other = station.Neighbour();
  Run(LIST + EXPENSE_LINE + "<Enter>135<Enter>Mine<Enter>");
  // B's save goes through while A still has an unsaved 135.00 on its screen.
  other.Run<CustomizationProgram>(LIST + EXPENSE_LINE + "<Enter>50<Enter>Theirs<F9>");
  station.Type("<Enter>");
  EXPECT_THAT(station.Row(25), HasSubstr("Another station changed this record."));
  station.Type("x");
  EXPECT_EQ(Amount(), "50.00");
  EXPECT_EQ(OriginalTotal(), "1,035.00");
  EXPECT_EQ(AdjustedTotal(), "1,050.00");
  station.Type("<Esc>");
  EXPECT_THAT(station.Row(10),
              HasSubstr("500 Couriers         000                                  50.00"));

  other.Run<CustomizationProgram>(LIST + PURCHASE_LINE + "<Enter>1200<Enter>nQuote<F9>");
  // Here A has no change pending; opening the line is enough to fetch B's 1200.00 and bring the
  // total to 1200.00 + 50.00.
  station.Type(PURCHASE_LINE);
  EXPECT_EQ(Amount(), "1200.00");
  EXPECT_EQ(AdjustedTotal(), "1,250.00");
  station.Type("<Esc>");
  EXPECT_THAT(station.Row(9), HasSubstr(" 1200.00"));

  station.Type(EXPENSE_LINE + "<Enter>60<Enter>Again<F9>");
  EXPECT_THAT(station.Row(10), HasSubstr(" 60.00"));
  station.Type(EXPENSE_LINE);
  // Sums the store independently of the program: a blank time line, 1200.00 and 60.00. The
  // original total stays at the figure from when A built its list.
  Decimal sum;
  for (const Line& line : station.All<Line>()) sum += line.estimatedAmount.Value();
  EXPECT_EQ(sum, 1260);
  EXPECT_EQ(AdjustedTotal(), "1,260.00");
  EXPECT_EQ(OriginalTotal(), "1,035.00");
}

TEST_F(ChangingALine, WritesNothingWhenItsCommentsCannotBeWritten) {
  Run(LIST + EXPENSE_LINE + "<Enter>40<Enter>Rush job");
  // The trigger goes in after the comments are typed, so the failure strikes during the save.
  // Neither the line nor its audit pair may remain without the comments that belong to them.
  Refuse<EstimateRevisionRecord>("INSERT");
  station.Type("<F9>");
  EXPECT_THAT(station.Text(), HasSubstr("File KRREV"));
  EXPECT_EQ(RecordText(Stored(expense)), RecordText(expense));
  EXPECT_THAT(AuditTrail(), IsEmpty());
}

}  // namespace
}  // namespace estimating::krcustm
