/*
 * Drives the screens on which billing estimates are chosen, listed and deleted. Estimate 0008 is
 * added beside the fixture's 0007, so a test can tell whether work on one touches the other. Keys
 * go in as text, and the screen, tones and stored records are checked afterwards. A hand-over
 * message offers estimates one after the other, and an entry gives way to the next when its work
 * is done.
 */
#include "programs/KRCUSTM/customizing.h"

namespace estimating::krcustm {
namespace {

using namespace std::string_literals;

class ChoosingAnEstimate : public Customizing {
 protected:
  // The next estimate of the client, with one line.
  ChoosingAnEstimate() {
    station.Add(EstimateMasterRecord{.clientCode = "0001", .estimateNumber = "0008"});
    Line other = NewLine("500", HOW_OTHER, "03", "8.00");
    other.estimateNumber = "0008";
    station.Add(other);
  }

  // Copies the key fields of the line, so the revision belongs to it. A second call for the same
  // line adds another.
  void AddRevisionOf(const Line& line) {
    station.Add(EstimateRevisionRecord{line.clientCode, line.estimateNumber, line.categoryGroup,
                                       line.billingCategory});
  }
  // Client and estimate number as shown on the entry screen, such as "00010007"; empty when
  // nothing is offered.
  std::string Offered() { return At(5, 17, 4) + At(7, 17, 4); }
};

TEST_F(ChoosingAnEstimate, ListsItsLinesAndAddsNone) {
  purchase.employeeCode = "00";
  purchase.vendorCode = "LUMN";
  station.Replace(purchase);
  Run(LIST);
  EXPECT_THAT(station.Text(), HasSubstr(R"(
       Estimates for Client 0001 Estimate 0007

   ┌─────Bcat────────────────Empl───Vendor────────────Hrs───────Est Amt───┐
   │                                                                      │
   │ ──► 100 Account managem                                              │
   │     300 Photography      000  LUMN Lumen Photo              1000.00  │
   │     500 Couriers         000                                  35.00  │
   │                                                                      │
)"));
  EXPECT_EQ(station.Row(24),
            "<F2>=Chg   <F3>=Del   <F1>=Add NOT ALLOWED   <Esc>=Exit   <F9>=Completed");

  const std::string list = station.Text();
  station.Type("<F1>");
  EXPECT_THAT(station.TakeTones(), ElementsAre(TONE_1000));
  EXPECT_EQ(station.Text(), list);

  station.Type("<F9><Esc><Esc>");
  EXPECT_EQ(station.HandedOverTo(), "KRMENU");
  EXPECT_EQ(RecordText(station.Stored<EstimateMasterRecord>("00010007")), RecordText(estimate));
}

TEST_F(ChoosingAnEstimate, SaysWhenThereAreNoLinesAndListsEightyAtMost) {
  std::string seen;
  // The message no longer shows when Run returns, so row 12 is gathered at each display. The hook
  // refers to a local string and is taken off before more keys are typed.
  station.machine.terminal.onShow = [&] { seen += station.Row(12); };
  Run("<F1>1<Enter>9<Enter>");
  station.machine.terminal.onShow = nullptr;
  EXPECT_THAT(seen, HasSubstr("There is nothing to pick.  So press <F1> to add or <Esc>."));
  EXPECT_EQ(station.Cursor(), (Place{5, 17}));

  // Three lines with lower categories come first, worth 1,035.00 together. The limit of 80 leaves
  // room for 77 of the new ones at 1.00, which makes 1,112.00.
  for (int category = 501; category <= 580; ++category) {
    station.Add(NewLine(std::to_string(category), HOW_OTHER, "03", "1.00"));
  }
  station.Type("1<Enter>7<Enter><F2>");
  EXPECT_EQ(OriginalTotal(), "1,112.00");
}

// Typing 8 over the 0007 that was found lists 0008 for that one time; Esc brings 0007 back.
TEST_F(ChoosingAnEstimate, ListsTheEstimateTypedOverTheOneFound) {
  Run("<F4>1<Enter>7<F9><F2><Enter>8<Enter>");
  EXPECT_THAT(station.Row(4), HasSubstr("Client 0001 Estimate 0008"));
  EXPECT_THAT(station.Row(8), HasSubstr("8.00"));

  station.Type("<Esc>");
  EXPECT_EQ(station.Row(7), "   Estimate No. 0007  Spring brochure");
  station.Type("<F2><F9>");
  EXPECT_THAT(station.Row(4), HasSubstr("Client 0001 Estimate 0007"));
}

TEST_F(ChoosingAnEstimate, OffersTheEstimatesHandedOverOneAfterTheOther) {
  // An entry is an eight-digit key and a letter. 0007 with A stays on offer until a line is
  // entered, while 0008 with C is done once its list was opened and left.
  station.session.handOverMessage = "00010007A00010008C";
  Run("");
  EXPECT_EQ(At(21, 1, 80), "To enter billing estimates for CLIENT 0001 ESTIMATE NO. 0007");
  EXPECT_EQ(At(22, 1, 80),
            "Press <F1> and enter the client and estimate number.  Press a key now.");

  station.Type("x<F1><F9><Esc>");
  EXPECT_EQ(Offered(), "00010007") << "a look at the list is not work done";
  station.Type("<F9>" + EXPENSE_LINE + "<F9><Esc>");
  EXPECT_EQ(Offered(), "00010008");
  station.Type("<Esc><F1>");
  EXPECT_EQ(Offered(), "00010008");
  station.Type("<F9><Esc>");
  EXPECT_EQ(Offered(), "");
}

TEST_F(ChoosingAnEstimate, LetsAnEstimateWhoseMasterIsGoneLoseItsLines) {
  station.Files().AccessEstimateMasterFile().RemoveAll("00010007");
  // The s suffix keeps the zero character as a string of length one; read as a plain C string, the
  // literal would count as empty.
  station.session.handOverMessage = "\0"s + "00010007D";
  Run("");
  EXPECT_EQ(At(20, 1, 80), "To delete ALL billing estimates for CLIENT 0001 ESTIMATE NO. 0007");
  EXPECT_THAT(station.Row(22), HasSubstr("estimate number then delete."));

  station.Type("x<F1>");
  EXPECT_EQ(station.Row(7), "   Estimate No. 0007  **Not in Estimate File**");
  station.Type("<F9><F3>y<F3>y<F3>y");
  EXPECT_THAT(station.Row(12), HasSubstr("There is nothing to pick."));
  station.Type("<F1><Esc>");
  EXPECT_EQ(Offered(), "");
  EXPECT_THAT(station.All<Line>(), SizeIs(1));
}

using Deleting = ChoosingAnEstimate;

TEST_F(Deleting, ALineTakesItsCommentsWithItButOnlyIfItGoes) {
  for (const Line& line : {purchase, purchase, NewLine("310", HOW_MARKUP, "02", "")}) {
    AddRevisionOf(line);
  }
  Run(LIST + "<Down><F3>");
  // The line changes while the question is open, so the yes deletes nothing and the three
  // revisions stay. The next attempt succeeds and takes both revisions of the line along; that of
  // category 310 remains.
  purchase.estimatedAmount = "1.00";
  station.Replace(purchase);
  station.Type("yx");
  EXPECT_THAT(Revisions(), SizeIs(3));

  station.Type("<F3>y");
  EXPECT_THAT(station.Text(), Not(HasSubstr("Photography")));
  EXPECT_THAT(station.All<Line>(), SizeIs(3));
  ASSERT_THAT(Revisions(), SizeIs(1));
  EXPECT_EQ(Revisions()[0].billingCategory, "310");
  EXPECT_THAT(AuditTrail(), IsEmpty());

  // The pointer now stands on category 500, whose record goes while the list still shows it.
  station.Files().AccessBillingEstimateLineFile().RemoveAll("00010007500");
  station.Type("<F3>");
  EXPECT_THAT(station.Row(25), HasSubstr("Unable to read selected record from Estimate Billing."));
}

TEST_F(Deleting, AnEstimateTakesItsLinesAndNothingElse) {
  AddRevisionOf(expense);
  Run(LIST + EXPENSE_LINE + "<Esc><Esc><Esc><F4><F9><F3>y");
  EXPECT_EQ(At(20, 1, 80), "All estimates records and the Estimate master will be deleted.");
  station.Type("<Esc>");
  EXPECT_THAT(station.All<Line>(), SizeIs(4));

  station.Type("<Esc><F4><F9><F3>yx");
  EXPECT_EQ(Offered(), "00010008");
  EXPECT_THAT(station.All<EstimateMasterRecord>(), SizeIs(1));
  ASSERT_THAT(station.All<Line>(), SizeIs(1));
  EXPECT_EQ(station.All<Line>()[0].estimateNumber, "0008");
  // Unlike the deletion of a single line, this one leaves the revision in place.
  EXPECT_THAT(Revisions(), SizeIs(1));
}

// First the master changes while the warning is shown, then the deletion of a line is refused. The
// lines must survive the one and both masters the other, so that an estimate is never half
// deleted.
TEST_F(Deleting, AnEstimateIsAllOrNothing) {
  Run("<F4><F9><F3>y");
  estimate.jobDescription = "Changed meanwhile";
  station.Replace(estimate);
  station.Type("x");
  EXPECT_THAT(station.Text(), HasSubstr("Error 99"));
  EXPECT_THAT(station.All<Line>(), SizeIs(4));

  Run("<F4><F9><F3>y");
  Refuse<Line>("DELETE");
  station.Type("x");
  EXPECT_THAT(station.Text(), HasSubstr("File KRBILEST"));
  EXPECT_THAT(station.All<EstimateMasterRecord>(), SizeIs(2));
}

}  // namespace
}  // namespace estimating::krcustm
