/*
 * Drives the vendor quote screens by keystrokes and checks the boxes, the cursor, the tones and
 * the stored quotes. The fixture puts a client, an estimate, three categories with zero estimate
 * lines and two vendors on file. A test either adds quotes, starting from the key strings below,
 * or first calls AddQuotes and then changes them. An amount typed net is marked up before it is
 * stored, so most expectations are the typed figure times the markup in force: 15% for printing
 * and 20% from the estimate.
 */
#include "programs/KRSUPPLY/vendor_estimates_program.h"
#include "programs/KRSUPPLY/vendor_markup.h"
#include "support/station.h"

namespace estimating::krsupply {
namespace {

// From the top menu to the description, and from the first vendor's name to its first amount.
const std::string ADD_PRINTING = "<F1>1<Enter>7<Enter>330<Enter>";
// Moves down by rows, so the number of steps depends on how many vendor lines the screen has.
const std::string TO_FIRST_AMOUNT = "<Down><Down><Down><Down>";
// Built from the two strings above, which must stay defined first: strings at this level are
// initialised in the order of their definitions.
const std::string ADD_UP_TO_AMOUNT = ADD_PRINTING + "<Enter><Enter>aldr<Enter>" + TO_FIRST_AMOUNT;

// The 20.00 applies when nothing more specific does; printing's own 15.00 takes precedence over
// it.
EstimateMasterRecord Estimate() {
  return {.clientCode = "0001",
          .jobNumber = "0042",
          .estimateNumber = "0007",
          .jobDescription = "Spring brochure",
          .markupPercent = "20.00"};
}

BillingCategoryRecord Category(std::string_view code, std::string_view name, std::string_view kind,
                               std::string_view markup = "") {
  return {.categoryCode = code,
          .categoryName = name,
          .categoryKind = kind,
          .overlay = RecordText(CategoryMarkup{markup})};
}

BillingEstimateLineRecord Line(std::string_view category, std::string_view amount) {
  return {.clientCode = "0001",
          .estimateNumber = "0007",
          .billingCategory = category,
          .estimatedAmount = amount};
}

class VendorEstimates : public testing::Test {
 protected:
  VendorEstimates() {
    // The purchase range decides which categories can have quotes: 340 is let in, 500 is not.
    station.Add(ProductionControlRecord{.categoryLimit7 = "300", .categoryLimit8 = "399"});
    station.Add(ClientRecord{"0001", "Harbor Light Bakery"});
    station.Add(Estimate());
    station.Add(Category("330", "Printing", "3", "15.00"));
    station.Add(Category("340", "Freight", "2"));
    station.Add(Category("500", "Travel", "2"));
    // New quotes are accepted only while the estimate line is zero, so the lines have to exist and
    // hold 0.00.
    for (const char* category : {"330", "340", "500"}) station.Add(Line(category, "0.00"));
    station.Add(VendorRecord{"ALDR", "Alder Street Press"});
    station.Add(VendorRecord{"BLUE", "Blue Heron Litho"});
  }

  void Run(std::string_view keys) { station.Run<VendorEstimatesProgram>(keys); }
  // The names are shorter than those in the vendor file, so a test can see whether a change has
  // looked them up again.
  void AddQuotes() {
    station.Add(VendorEstimateRecord{"0001",
                                     "0007",
                                     "330",
                                     "Brochure",
                                     {},
                                     {{{"ALDR", "Alder", {"115.00", "230.00"}},
                                       {"BLUE", "Blue", {"120.00", "", "", "", "5.00"}}}},
                                     "Y"});
  }
  // Returns the first record, so a test that stores repeatedly must clear the file in between.
  VendorEstimateRecord Stored() { return station.All<VendorEstimateRecord>().at(0); }

  Station station;
};

TEST_F(VendorEstimates, AddsQuotesWithTheirMarkup) {
  Run(ADD_PRINTING);
  EXPECT_EQ(station.Row(4), " Client No.    0001 Harbor Light Bakery");
  EXPECT_EQ(station.Row(5), " Estimate No.  0007 Spring brochure");
  EXPECT_EQ(station.Row(6), " Billing Cat.  330  Printing");
  EXPECT_EQ(station.Row(10), "Vendor Code /Name");
  // The second vendor's code is left blank on purpose: Blue Heron goes into the third place and
  // the gap has to survive.
  station.Type("<Enter><Enter>aldr<Enter><Enter><Enter>blue<Enter><Enter>5000<Down>1000.7<Enter>");
  EXPECT_THAT(station.Row(10), HasSubstr("│Vendor Amt.      1,000.70 │"));
  EXPECT_THAT(station.Row(11), HasSubstr("│Times Markup        15.00%│"));
  // 1,000.70 times 1.15 is 1,150.805, rounded up at the half cent.
  EXPECT_THAT(station.Row(12), HasSubstr("│Gross Bill       1,150.81 │"));
  EXPECT_THAT(station.TakeTones(), ElementsAre(TONE_600));

  station.Type("<Down>");
  EXPECT_THAT(station.Text(), Not(HasSubstr("Gross Bill")));
  // Row 22 is the third vendor's; the empty second one is skipped.
  EXPECT_EQ(station.Cursor(), (Place{22, 17}));
  // Enter passes the first quantity, so 200 is for the second: 200 times 1.15 is stored as 230.00.
  station.Type("<Enter>200<F9>");
  const VendorEstimateRecord expected{"0001",
                                      "0007",
                                      "330",
                                      "Printing",
                                      {"5000"},
                                      {{{"ALDR", "Alder Street Press", {"1150.81"}},
                                        {},
                                        {"BLUE", "Blue Heron Litho", {"", "230.00"}}}},
                                      "Y"};
  EXPECT_EQ(RecordText(Stored()), RecordText(expected));
}

TEST_F(VendorEstimates, TheEstimateAndTheFlagDecideWhatAnAmountBecomes) {
  struct Case {
    std::string_view markupCode, roundToDollar, flag, stored;
  };
  // 100.70 plus 20% is 120.84, which rounding to the dollar makes 121.00. Code S or flag n keeps
  // the net amount, and then it is not rounded either.
  for (const Case& c : {Case{"C", "Y", "y", "121.00"}, Case{"C", "N", "y", "120.84"},
                        Case{"S", "Y", "y", "100.70"}, Case{"C", "Y", "n", "100.70"}}) {
    EstimateMasterRecord estimate = Estimate();
    estimate.clientMarkupCode = c.markupCode;
    estimate.roundToDollar = c.roundToDollar;
    station.Replace(estimate);
    // Freight takes the estimate's markup, although printing with its own was accepted first.
    Run(Concat(ADD_PRINTING, "<Up>340<Enter><Enter>", c.flag, "<Enter>aldr<Enter>", TO_FIRST_AMOUNT,
               "100.7<F9>"));
    EXPECT_EQ(Trim(Stored().vendors[0].amounts[0]), c.stored);
    // Without this the next case would find the quotes of this one, and Stored would return the
    // old record.
    station.Files().AccessVendorEstimateFile().RemoveAll("0001");
  }
}

TEST_F(VendorEstimates, APurchaseTakesTheMostSpecificMarkup) {
  const auto rate = [&](std::string_view kind, std::string_view own) {
    return LookUpMarkupRate(station.Files(), Estimate(), Category("330", "", kind, own));
  };
  // A category markup of zero counts as none, so the estimate's 20 applies.
  EXPECT_EQ(rate("3", "0.00"), 20);
  EXPECT_EQ(rate("3", "15.00"), 15);
  // A rate for this client and category goes before the category's own.
  station.Add(BillingRateRecord{"3", "0001", "", "", "330", "12.50"});
  EXPECT_EQ(rate("3", "15.00"), 12.5_d);
  // A category of another kind takes the estimate's markup, whatever rates are on file.
  EXPECT_EQ(rate("2", "15.00"), 20);
  // A job's rate goes first of all, and here zero is a real rate.
  station.Add(BillingRateRecord{"4", "0001", "0042", "", "330", "0.00"});
  EXPECT_EQ(rate("3", "15.00"), 0);
  // A blank job rate is no rate, but it does not lead back to the client's 12.50: the category's
  // own 15 is next.
  station.Replace(BillingRateRecord{"4", "0001", "0042", "", "330", ""});
  EXPECT_EQ(rate("3", "15.00"), 15);
}

TEST_F(VendorEstimates, RefusesWhatIsNotOnFileOrAwaitsNoQuote) {
  station.Add(Category("300", "Photography", "3"));
  station.Add(Category("310", "Illustration", "3"));
  // A blank amount is refused just as one cent is; the line has to hold an actual zero.
  station.Add(Line("310", ""));
  station.Replace(Line("340", "0.01"));
  struct Step {
    std::string_view keys;
    int row;
    std::string_view shown;
  };
  Run("<F1>");
  // The steps form one session: a refused field keeps the cursor, so the next step types over it.
  // Each refusal must sound exactly one beep.
  for (const Step& step : std::initializer_list<Step>{
           {"2<Enter>", 4, "0002 *** Not in file ***"},
           {"1<Enter>8<Enter>", 5, "0008 **Not in Estimate File**"},
           {"7<Enter>500<Enter>", 6, "500"},  // no purchase
           {"301<Enter>", 6, "301  ** Not a billing category"},
           {"300<Enter>", 6, "300  300 not in Estimate 0007 !"},
           {"310<Enter>", 6, "310  Amount for 310 not Zero."},
           {"340<Enter>", 6, "340  Amount for 340 not Zero."},
           {"330<Enter><Enter><Enter>none<Enter>", 11, "NONE  *** Not in file ***"},
       }) {
    station.Type(step.keys);
    EXPECT_THAT(station.Row(step.row), testing::EndsWith(std::string(step.shown)));
    EXPECT_EQ(station.Cursor().row, step.row) << step.keys;
    EXPECT_THAT(station.TakeTones(), ElementsAre(BEEP)) << step.keys;
  }
  // Blanking the code must also remove the text shown in place of a name, or that would be stored.
  station.Type(" <F9>");
  EXPECT_EQ(Stored().vendors[0].vendorName, "");
}

TEST_F(VendorEstimates, WithoutTheOtherModulesAnyCategoryAndVendorWillDo) {
  station.session.vendorFilePresent = station.session.productionBillingPresent = 0;
  station.parameters.jobTraffickingFlag = '0';
  // F9 does not save yet. The code is not looked up, although the vendor is on file, so the cursor
  // goes to the empty name.
  Run("<F1>1<Enter>7<Enter>500<Enter><Enter><Enter>aldr<F9>");
  EXPECT_EQ(station.Cursor(), (Place{11, 12}));
  station.Type("Alder Travel<F9>");
  EXPECT_EQ(Stored().vendors[0].vendorName, "Alder Travel");
}

TEST_F(VendorEstimates, AChangeMarksUpOnlyNewAmountsAlsoOnceTheLineIsPriced) {
  AddQuotes();
  // A priced line bars new quotes, but existing ones can still be changed; the message is merely
  // shown.
  station.Replace(Line("330", "115.00"));
  // 115 repeats the stored gross amount and is left as it is. 300 differs from the old 230.00, so
  // it is taken as net and becomes 345.00.
  Run("<F4><F9><F2><Down><Down><Down><Down><Down><Enter>" + TO_FIRST_AMOUNT + "115<Enter>300<F9>");
  EXPECT_THAT(station.Row(6), HasSubstr("Amount for 330 not Zero."));
  EXPECT_THAT(Stored().vendors[0].amounts, ElementsAre("   115.00", "   345.00", "", "", ""));
  EXPECT_EQ(Stored().vendors[1].amounts[0].Value(), 120);
  // The vendor file has a longer name, so the stored one was not replaced.
  EXPECT_EQ(Stored().vendors[0].vendorName, "Alder");
}

TEST_F(VendorEstimates, BlankingACodeBlanksOnlyThatVendorsAmounts) {
  AddQuotes();
  VendorEstimateRecord expected = Stored();
  // The name stays while the amounts go; the other vendor's amounts must be untouched.
  expected.vendors[0] = {"", "Alder"};
  Run("<F4><F9><F2><Down><Down><Down><Down><Down> <F9>");
  EXPECT_EQ(RecordText(Stored()), RecordText(expected));
}

// Nor with fewer than its two decimals: 1,080,000.01 would fit as 1080000.0.
TEST_F(VendorEstimates, AnAmountWhoseGrossDoesNotFitIsNeverStored) {
  // Without a markup of its own, printing takes the estimate's 20%, which pushes both typed
  // amounts past nine characters.
  station.Replace(Category("330", "Printing", "3"));
  const std::pair<const char*, const char*> cases[] = {{"900000.01", "1080000.01"},
                                                       {"999999.99", "1199999.99"}};
  for (const auto& [typed, gross] : cases) {
    station.Files().AccessVendorEstimateFile().RemoveAll("");
    Run(ADD_UP_TO_AMOUNT + typed + "<F9>");
    EXPECT_THAT(station.Row(25),
                HasSubstr(Concat("The amount ", gross, " is too large for its field.")));
    station.Type("<Esc>");
    EXPECT_THAT(station.Row(20), Not(HasSubstr(typed)));
    // The markup is worked out first, with its tone, and the beep follows when the result is
    // refused.
    EXPECT_THAT(station.TakeTones(), ElementsAre(TONE_600, BEEP));
    EXPECT_EQ(station.Cursor(), (Place{20, 17}));
    station.Type("<F9>");
    // The refused amount was a new one, so saving afterwards leaves the field blank.
    EXPECT_EQ(Stored().vendors[0].amounts[0], "");
  }
}

// The box shows again what it showed before the refused amount was typed.
TEST_F(VendorEstimates, ARefusedAmountKeepsItsOldValueAndTheBoxItsWorking) {
  AddQuotes();
  // 100 is accepted and makes 115.00. The second amount then comes to 1,149,999.99, which is too
  // wide to store.
  Run("<F4><F9><F2><Down><Down><Down><Down><Down><Enter>" + TO_FIRST_AMOUNT +
      "100<Enter>999999.99<Enter>");
  EXPECT_THAT(station.Row(12), HasSubstr("Gross Bill   1,149,999.99"));

  station.Type("<Esc>");
  EXPECT_EQ(station.Cursor(), (Place{20, 30}));
  // The second amount is back at the 230.00 it had on file.
  EXPECT_THAT(station.Row(20), HasSubstr("115.00       230.00"));
  EXPECT_THAT(station.Row(10), HasSubstr("Vendor Amt.        100.00"));
  EXPECT_THAT(station.Row(12), HasSubstr("Gross Bill         115.00"));
  station.Type("<F9>");
  EXPECT_THAT(Stored().vendors[0].amounts, ElementsAre("   115.00", "   230.00", "", "", ""));
}

TEST_F(VendorEstimates, LooksUpTheClientsOwnEstimates) {
  // Another client's estimate, there to prove that the list is limited to client 0001.
  station.Add(EstimateMasterRecord{
      .clientCode = "0002", .estimateNumber = "0001", .jobDescription = "Catalogue"});
  Run("<F1>1<Enter><F4>");
  EXPECT_THAT(station.Text(), Not(HasSubstr("Catalogue")));
  // The first Enter takes the estimate from the list; the second F4 lists the vendors, and Down
  // picks the second of them.
  station.Type("<Enter>330<Enter><Enter><Enter><F4><Down><Enter><F9>");
  EXPECT_EQ(Stored().estimateNumber, "0007");
  EXPECT_EQ(Stored().vendors[0].vendorName, "Blue Heron Litho");
}

}  // namespace
}  // namespace estimating::krsupply
