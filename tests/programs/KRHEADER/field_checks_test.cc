/*
 * Tests what the form does as fields are entered: which records it looks up, what they fill in,
 * what is refused and where the cursor is left. Keys go in through Run or station.Type, and the
 * result is mostly read from the screen rows, with a save where the stored record matters. Several
 * tests go back to a field and type another value, because texts and defaults of the earlier one
 * must not remain. Rows and columns are those of the form, so moving a field means changing the
 * numbers here.
 */
#include "agency.h"
#include "runtime/help_file.h"

namespace estimating::krheader {
namespace {

TEST_F(OpenEstimates, AClientBringsItsDefaultsAndAnotherReplacesThem) {
  // This client has no executive and no name, so whatever the first client left in those places
  // would show.
  station.Add(ClientRecord{.clientCode = "0002",
                           .recalculateHow = "F",
                           .fixedHourlyRate = "110.00",
                           .nextJobNumber = "0016",
                           .nextEstimateNumber = "0007",
                           .markupHow = "B"});
  Run("<F1>1<Enter>");
  EXPECT_EQ(station.Row(4), "  Client number           0001    Harbor Light Bakery");
  EXPECT_EQ(station.Row(9), "  Account executive       003     Ines Calloway");
  EXPECT_EQ(station.Row(18),
            "  Date Estimate opened    12-21-87  Markup how?  F     Markup percent  15.00%");
  EXPECT_THAT(station.Row(20), HasSubstr("1: 1  2: 2  3: 3  4: 4"));
  // The client's rate of 50.00 stays hidden because its pricing code is B; the second client has
  // F, and there the rate appears.
  EXPECT_THAT(station.Row(22), Not(HasSubstr("50.00")));

  station.Type("<Up>2<Enter>");
  EXPECT_EQ(station.Row(5), "  Job number              0016");
  EXPECT_EQ(station.Row(6), "  Estimate number         0007");
  EXPECT_EQ(station.Row(9), "  Account executive");
  EXPECT_THAT(station.Row(22), HasSubstr("110.00"));
}

TEST_F(OpenEstimates, RefusesCodesThatANewEstimateCannotUse) {
  station.Add(ClassificationRecord{.classificationCode = "EMPTY"});
  // PgDn leads to the second page, where the media type is the field that is entered.
  const std::string toMedia = Keys() + "<Down><Enter>Leaflet<PgDn>";
  const struct {
    std::string keys;
    int cursorRow, textRow;
    std::string text;
  } cases[] = {
      {"9", 4, 4, "*** Not in file ***"},
      {"1<Enter><Enter><Enter>none", 7, 7, "*** Not in file ***"},
      {"1<Enter><Enter><Enter>empty", 7, 7, "No Billing Cats in Code"},
      {Keys() + "<Down>9", 9, 9, "* Not in Employee file *"},
      {toMedia + "radio", 9, 10, "      *** Not in media type file ***"},
  };
  // A refused code beeps once and holds the cursor in its field. The message for the media type
  // stands one row below the field, hence the separate text row.
  for (const auto& test : cases) {
    Run(Concat("<F1>", test.keys, "<Enter>"));
    EXPECT_EQ(station.Cursor().row, test.cursorRow) << test.keys;
    EXPECT_THAT(station.Row(test.textRow), HasSubstr(test.text));
    EXPECT_THAT(station.TakeTones(), ElementsAre(BEEP)) << test.keys;
  }

  // With media switched off the same code is taken unchecked and saved in capitals.
  station.session.mediaPresent = 0;
  Run(Concat("<F1>", toMedia, "radio<F9>"));
  EXPECT_EQ(Estimate().mediaType1, "RADIO");
}

TEST_F(OpenEstimates, ChangesAnEstimateWhoseClientIsGone) {
  Open();
  station.Files().AccessClientFile().RemoveAll("0001");
  // A missing client is reported on the screen but does not block a change, unlike a new estimate,
  // where the same message refuses the field.
  Change();
  EXPECT_THAT(station.Row(4), HasSubstr("*** Not in file ***"));
  station.Type("<Down><Enter>Poster<F9>");
  EXPECT_EQ(Estimate().jobDescription, "Poster");
}

TEST_F(OpenEstimates, RefusesASecondEstimateForAJob) {
  Open();
  // Open gave job 0042 to the first estimate, and 42 is filled up to that number before the check.
  station.Type("1<Enter>42<Enter>");
  EXPECT_THAT(station.Row(24), HasSubstr("Estimate for this Client-Job exists."));
  EXPECT_THAT(station.TakeTones(), ElementsAre(TONE_1300));
  station.Type("<Esc>");
  EXPECT_EQ(station.Cursor(), (Place{5, 27}));

  // What was shown for a job typed before does not stay beside the one refused.
  station.Add(JobRecord{
      .clientCode = "0001", .jobNumber = "0040", .jobTitleLine1 = "Menu cards", .jobStatus = "C"});
  station.Type("40<Enter>");
  EXPECT_THAT(station.Row(5), HasSubstr("is CLOSED !"));
  station.Type("<Up>42<Enter><Esc>");
  EXPECT_EQ(station.Row(5), "  Job number              0042");

  // A blank job makes estimate 0108 a proposal. When its change is refused, the job field goes
  // back to blank, whereas a new estimate keeps the refused number on the screen.
  Open(Keys(" "));
  Change("108");
  station.Type("42<Enter><Esc>");
  EXPECT_EQ(station.Row(5), "  Job number");
  station.Type("44<F9>");
  EXPECT_EQ(Estimate("0108").jobNumber, "0044");
  EXPECT_EQ(Estimate("0107").jobNumber, "0042");
}

TEST_F(OpenEstimates, AJobBringsItsTextsAndUnlessClosedItsTicket) {
  // The two jobs and their tickets differ only in number and status, so any difference on the
  // screen comes from the closed status. The closed job still gives its texts, but the due date
  // stays at 12-21-87 instead of the ticket's 03-15-88.
  for (const auto& [number, status] : {std::pair{"0040", "C"}, {"0041", "O"}}) {
    station.Add(JobRecord{.clientCode = "0001",
                          .jobNumber = number,
                          .jobDescription = "Menu cards",
                          .jobTitleLine1 = "Menu cards for the harbour shop",
                          .jobTitleLine2 = "Second printing",
                          .jobStatus = status});
    station.Add(JobTicketRecord{"0001", number, "03", "15", "88", {}, "2500"});
  }
  Run("<F1>1<Enter>40<Enter>");
  // A closed job's title is cut to 20 characters and a point to make room for the notice; the open
  // one shows 25.
  EXPECT_THAT(station.Row(5), testing::EndsWith("0040    Menu cards for the h.  is CLOSED !"));
  EXPECT_THAT(station.Row(10), HasSubstr("Menu cards"));
  EXPECT_THAT(station.Row(12), HasSubstr("Second printing"));
  EXPECT_THAT(station.Row(19), HasSubstr("12-21-87"));

  station.Type("<Up>41<Enter>");
  EXPECT_THAT(station.Row(5), testing::EndsWith("0041    Menu cards for the harbou"));
  EXPECT_EQ(station.Row(19),
            "  Job Due Date            03-15-88       Client's Budget Amount     2500.00");
}

TEST_F(OpenEstimates, AFixedMarkupOrRateMustBeGiven) {
  Run(Concat("<F1>", Keys(), "<Down><Enter>Leaflet", Times(6, "<Down>"), Times(3, "<Enter>")));
  // Code b needs no percentage, so the cursor skips that field. It also drops the client's 15.00,
  // which is why going back to f makes F9 stop at the percentage.
  station.Type("b<Enter>");
  EXPECT_EQ(station.Cursor(), (Place{19, 27}));
  station.Type("<Up>f<F9>");
  EXPECT_EQ(station.Cursor(), (Place{18, 71}));
  // With the percentage given, F9 stops next at the hourly rate, which f in the pricing field
  // requires.
  station.Type("10<Down><Down><Down>f<F9>");
  EXPECT_EQ(station.Cursor(), (Place{22, 22}));
}

TEST_F(OpenEstimates, TheSecondPageSaysWhoseItIsAlsoWhileBrowsing) {
  Open();
  Open();
  // F7 moves on to the second estimate while the second page is showing, and the heading there has
  // to follow.
  Run("<F4><F9><PgDn><F7>");
  EXPECT_EQ(station.Row(4), " Client       0001                Harbor Light Bakery");
  EXPECT_EQ(station.Row(5), " Estimate No. 0108");
  EXPECT_EQ(station.Row(6), " Classification Code BROCH        Brochure");
}

TEST_F(OpenEstimates, TheLookUpWindowOffersOnlyTheClientsJobs) {
  station.Add(JobRecord{.clientCode = "0001", .jobNumber = "0050", .jobTitleLine1 = "Ours"});
  station.Add(JobRecord{.clientCode = "0002", .jobNumber = "0051", .jobTitleLine1 = "Theirs"});
  Run("<F1>1<Enter><F4>");
  EXPECT_THAT(station.Text(), Not(HasSubstr("Theirs")));
  station.Type("<Enter>");
  EXPECT_EQ(station.Row(5), "  Job number              0050    Ours");
}

// Code and description must be given together, and the form sends the cursor to the half that is
// missing. The campaign record is keyed by client and code, so typing a new description for SPR
// renames it for the first estimate too.
TEST_F(OpenEstimates, CreatesRenamesAndShowsCampaigns) {
  Run(Concat("<F1>", Keys(), "<Enter>Stray<Enter>"));
  EXPECT_EQ(station.Cursor().row, 8);  // a description without a code
  station.Type("<Up>spr<Enter><Enter>");
  EXPECT_EQ(station.Cursor(), (Place{8, 42}));  // a code without a description
  station.Type("Spring<Enter><Enter>Leaflet<F9>");
  EXPECT_THAT(Images<CampaignRecord>(), ElementsAre("0001SPR Spring"));

  station.Type(Keys() + "spr<Enter>");
  EXPECT_THAT(station.Row(8), HasSubstr("Desc. Spring"));
  station.Type("Easter<Enter><Enter>Poster<F9>");
  EXPECT_THAT(Images<CampaignRecord>(), ElementsAre("0001SPR Easter"));

  Change("107");
  EXPECT_THAT(station.Row(8), HasSubstr("Desc. Easter"));
}

TEST_F(OpenEstimates, ACampaignIsWrittenOnlyByTheEstimateThatChangedIt) {
  Run(Concat("<F1>", Keys(), "spr<Enter>Spring<Enter><Enter>Leaflet<F9>", Keys(), FINISH));
  EXPECT_THAT(Images<CampaignRecord>(), ElementsAre("0001SPR Spring"));

  // A description is typed and given up with Esc, then another estimate is changed. Its save must
  // write neither the abandoned text nor the name it read earlier, since another station has
  // renamed the campaign in between.
  station.Type(Keys() + "spr<Enter>Abandoned<Enter><Esc><F4><F9><F2>");
  station.Replace(CampaignRecord{"0001", "SPR", "Renamed elsewhere"});
  station.Type("<F9>");
  EXPECT_THAT(Images<CampaignRecord>(), ElementsAre("0001SPR Renamed elsewhere"));
}

TEST_F(OpenEstimates, WithoutCampaignsTheirFieldsAreFreeText) {
  // The description is then kept with the estimate itself, as no campaign record exists to supply
  // it when the change begins.
  station.parameters.campaignFlag = '0';
  Run(Concat("<F1>", Keys(), "spr<Enter>Spring<Enter><Enter>Leaflet<F9>"));
  Change();
  EXPECT_THAT(station.Row(8), HasSubstr("Desc. Spring"));
  EXPECT_THAT(station.All<CampaignRecord>(), IsEmpty());
}

TEST_F(OpenEstimates, EveryFieldThatTakesInputHasHelp) {
  const HelpFile help(station.machine.helpFolder / "KRHEADER.HLP");
  EstimateMasterRecord estimate;
  const FormDefinition form = OpenEstimatesForm(estimate);
  // Field numbers count from 1 and the form's list from 0. The size check ensures that the last
  // number still fits the list, so that the loop reads no entry beyond it.
  ASSERT_THAT(form.fields, SizeIs(CHANGED_MINUTE));
  for (int field = CLIENT; field <= CHANGED_MINUTE; ++field) {
    EXPECT_EQ(help.Topic(field).empty(), !TakesInput(form.fields[field - 1].fieldType)) << field;
  }
}

}  // namespace
}  // namespace estimating::krheader
