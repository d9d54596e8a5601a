/*
 * Tests what a save writes across the files: the estimate, its lines and their audit trail, the
 * job, the campaign and the client's counters. Some tests check the figures; others change or
 * remove a record between the entry of the form and F9, as another station would, and check what
 * is still written. The timing matters there: Keys stops at the campaign code, the record is
 * altered, and only then does FINISH save. Stored records are compared rather than the screen
 * wherever a partial save could go unnoticed.
 */
#include "agency.h"

namespace estimating::krheader {
namespace {

TEST_F(OpenEstimates, SavesAnEstimateWithItsLinesAuditTrailJobAndCounters) {
  Run(Concat("<F1>", Keys(), "<Down><Enter>Leaflet<Enter>Spring<Enter>sale<F9>"));

  EXPECT_EQ(Left(RecordText(Estimate()), 18), "000100420107BROCH ");
  EXPECT_EQ(Right(RecordText(Estimate()), 80),
            Concat("1221871405122187C", Blanks(11), "N", LeftAligned("Spring", 50), "F"));
  const std::vector<std::string> lines = Images<BillingEstimateLineRecord>();
  // 2.60 hours round to 2.50, and at the category's first rate of 60 make 150.00. 1000.40 with 15
  // percent is 1150.46. Category 500 lies in no group range and so falls to level 01.
  ASSERT_THAT(lines, ElementsAre("00010107110         2.50     150.00A01T0042122187140509",
                                 "00010107300000              1150.46A02P0042122187140509",
                                 "00010107500000                     A01O0042122187140509"));
  // An audit record is the line's image behind an A. They come by level, so 500 at level 01 stands
  // before 300 at level 02.
  EXPECT_THAT(Images<BillingEstimateAuditRecord>(),
              ElementsAre("A" + lines[0], "A" + lines[2], "A" + lines[1]));
  EXPECT_THAT(
      Images<JobRecord>(),
      ElementsAre(Concat("00010042003", LeftAligned("Leaflet", 44), LeftAligned("Spring", 50),
                         LeftAligned("sale", 94), "YN 15.00B      122187      O1221871405b FN FF",
                         LeftAligned("YN", 18), "eight chNacd", Blanks(17), "B")));
  EXPECT_EQ(Counters(), "0043 0108");
  EXPECT_EQ(station.Row(4), "  Client number");  // ready for the next
}

TEST_F(OpenEstimates, PricesTimeInEachWay) {
  // Job 0007 already has a pricing code of its own, and its 3 wins over the 1 typed in the form.
  // The rate records apply to one job each: job 0008 gets 20 through code 2, and job 0009 gets 32
  // through code d.
  station.Add(JobRecord{.clientCode = "0001", .jobNumber = "0007", .recalculateHow = "3"});
  station.Add(BillingRateRecord{"2", "0001", "0008", "003", "", "", "10.00", "20.00", "30.00"});
  station.Add(BillingRateRecord{"4", "0001", "0009", "", "110", "", "12.00", "22.00", "32.00"});
  // Codes c and d take the second and third rate of the category, 1 to 3 those of the employee,
  // and f the rate typed after it. With 2.5 hours, c gives 2.5 x 70 = 175.
  const struct {
    std::string_view job, how;
    Decimal rate;
  } cases[] = {
      {"1", "c", 70},  {"2", "d", 80},  {"3", "f<Enter>45", 45}, {"4", "1", 100}, {"5", "2", 110},
      {" ", "3", 120}, {"7", "1", 120}, {"8", "2", 20},          {"9", "d", 32},
  };
  Run("<F1>");
  int number = 107;
  for (const auto& test : cases) {
    station.Type(
        Concat(Keys(test.job), "<Down><Enter>Leaflet", Times(9, "<Down>"), test.how, "<F9>"));
    EXPECT_EQ(Line("110", ZeroFilled(number++, 4)).estimatedAmount.Value(), 2.5_d * test.rate)
        << "job " << test.job << " by " << test.how;
  }
}

TEST_F(OpenEstimates, RoundsToWholeUnitsWhenTheAgencyDoes) {
  control.roundToDollar = "Y";
  station.Replace(control);
  Open();
  EXPECT_EQ(Line("300").estimatedAmount, "    1150.00");
  EXPECT_EQ(Estimate().roundToDollar, "Y");
}

TEST_F(OpenEstimates, MarksAveragesUpByTheEstimatesOwnCode) {
  Open();
  // The line is removed so that the later change has to create it again.
  station.Files().AccessBillingEstimateLineFile().RemoveAll("00010107300");
  client.markupCode = "S";
  // The copy still holds 0107, and storing it unchanged would offer the number just used. Its job
  // number is back at 0042 as well, which is why job 50 is typed.
  client.nextEstimateNumber = "0108";
  station.Replace(client);

  // The new estimate takes the client's code S and adds no markup. The first one still carries its
  // own C, so its line returns at 1150.46 although the client has changed.
  station.Type(Concat(Keys("50"), FINISH, "<Esc><F4><F9><F2><F9>"));
  EXPECT_EQ(Line("300", "0108").estimatedAmount, "    1000.40");
  EXPECT_EQ(Line("300", "0107").estimatedAmount, "    1150.46");
}

TEST_F(OpenEstimates, MovesTheCountersOnlyForward) {
  const struct {
    // Job 50 moves the job counter to 51, but a typed estimate number of 200 moves the other by
    // one only, from 0107 to 0108. Lower numbers leave both alone, and after job 9999 the counter
    // starts again at 0001.
    std::string_view job, estimate, counters;
  } cases[] = {{"50", "200", "0051 0108"},
               {"10", "20", "0051 0108"},
               {" ", "", "0051 0109"},
               {"9999", "", "0001 0110"}};
  for (const auto& test : cases) {
    Open(Keys(test.job, test.estimate));
    EXPECT_EQ(Counters(), test.counters) << test.job;
  }
  // The blank job opened none, so jobs 50, 10 and 9999 remain.
  EXPECT_THAT(station.All<JobRecord>(), SizeIs(3));
}

TEST_F(OpenEstimates, MovesTheCountersOfAClientThatAnotherStationHasChanged) {
  Run(Concat("<F1>", Keys()));
  // The client is stored anew after the form has read it. The save has to advance the counters in
  // the current record, or the new name would be lost.
  client.clientName = "Harbor Light Cafe";
  station.Replace(client);
  station.Type(FINISH);
  EXPECT_EQ(Counters(), "0043 0108");
  EXPECT_EQ(station.Stored<ClientRecord>("0001").clientName, "Harbor Light Cafe");
}

TEST_F(OpenEstimates, OpensNoJobForAClientThatWasRemovedMeanwhile) {
  Run(Concat("<F1>", Keys()));
  station.Files().AccessClientFile().RemoveAll("0001");
  station.Type(FINISH);
  // The client is looked up again at the save, and a new estimate is refused before anything is
  // written.
  EXPECT_THAT(station.Row(4), HasSubstr("*** Not in file ***"));
  EXPECT_THAT(station.All<EstimateMasterRecord>(), IsEmpty());
}

TEST_F(OpenEstimates, SavesWithoutLinesWhenTheClassificationWasRemovedMeanwhile) {
  Run(Concat("<F1>", Keys()));
  station.Files().AccessClassificationFile().RemoveAll("BROCH");
  // The removed classification costs the estimate its lines but does not stop it, and must not be
  // reported as a duplicate.
  station.Type(FINISH);
  EXPECT_THAT(station.Text(), Not(HasSubstr("already exists")));
  EXPECT_EQ(Estimate().jobDescription, "Leaflet");
  EXPECT_THAT(station.All<BillingEstimateLineRecord>(), IsEmpty());
}

TEST_F(OpenEstimates, ADuplicateNumberKeepsOnlyItsClaimOnTheJobNumber) {
  // The number is taken before the program starts, so the clash appears only when the record is
  // written. By then the job counter has moved to 0043, and it stays there, while the estimate
  // counter does not move.
  station.Add(EstimateMasterRecord{.clientCode = "0001", .estimateNumber = "0107"});
  Open();
  EXPECT_THAT(station.Row(25), HasSubstr("Record already exists."));
  EXPECT_EQ(Counters(), "0043 0107");
  EXPECT_THAT(station.All<JobRecord>(), IsEmpty());
  EXPECT_THAT(station.All<BillingEstimateLineRecord>(), IsEmpty());
  station.Type("<Esc><Esc><Esc>");
  EXPECT_EQ(station.HandedOverTo(), "KRMENU");
}

// The save finds what the check of the job field would have found, and the operator corrects the
// job as there. Two stations are offered the same numbers, and the other took both.
TEST_F(OpenEstimates, AJobThatAnotherStationHasTakenMeanwhileIsToBeCorrected) {
  station.Add(JobRecord{.clientCode = "0001", .jobNumber = "0050", .jobTitleLine1 = "Menu cards"});
  Run(Concat("<F1>", Keys("50")));
  EXPECT_THAT(station.Row(5), HasSubstr("Menu cards"));
  // The other estimate has both the job and the number. The job must be reported, not the
  // duplicate number, because the operator is to correct the job field.
  station.Add(
      EstimateMasterRecord{.clientCode = "0001", .jobNumber = "0050", .estimateNumber = "0107"});
  station.Type(FINISH);
  EXPECT_THAT(station.Row(24), HasSubstr("Estimate for this Client-Job exists."));
  EXPECT_THAT(station.Text(), Not(HasSubstr("already exists")));
  station.Type("<Esc>");
  EXPECT_EQ(station.Cursor(), (Place{5, 27}));
  EXPECT_EQ(station.Row(5), "  Job number              0050");
  station.Type("51<Enter>108<F9>");
  EXPECT_EQ(Estimate("0108").jobNumber, "0051");
  EXPECT_EQ(Counters(), "0052 0108");

  // The same for a proposal that is being given its job.
  Open(Keys(" ", "109"));
  Change("109");
  // Enter accepts the offered job 0052, which the other station then takes before the save.
  station.Type("<Enter>");
  station.Add(
      EstimateMasterRecord{.clientCode = "0001", .jobNumber = "0052", .estimateNumber = "0091"});
  station.Type("<F9>");
  EXPECT_THAT(station.Row(24), HasSubstr("Estimate for this Client-Job exists."));
  EXPECT_THAT(station.Text(), Not(HasSubstr("already exists")));
  station.Type("<Esc>");
  EXPECT_EQ(station.Cursor(), (Place{5, 27}));
  EXPECT_EQ(Estimate("0109").jobNumber, "");
  // These are jobs 0050 and 0051; the refused 0052 left no record behind.
  EXPECT_THAT(station.All<JobRecord>(), SizeIs(2));
  station.Type("53<F9>");
  EXPECT_EQ(Estimate("0109").jobNumber, "0053");
}

// An amount that would fit only without its cents cannot be written either. The box names the line
// and its file, not the averages that were read last.
TEST_F(OpenEstimates, ALineThatCannotBeWrittenUndoesTheWholeSave) {
  // With 15 percent added, 100000000.1 becomes 115000000.12. That is 12 characters, although the 9
  // before the point would fit into 11 places.
  const struct {
    EstimateAverageRecord averages;
    const char* amount;
  } cases[] = {
      {{"BROCH", "300", "", "99999999999"}, "114999999998.85"},
      {{"BROCH", "300", "", "100000000.1"}, "115000000.12"},
  };
  for (const auto& [averages, amount] : cases) {
    station.Replace(averages);
    // A campaign is entered too, so that the undo has to take back that record as well. The second
    // case relies on the first leaving nothing: it uses the same job and estimate numbers.
    Run(Concat("<F1>", Keys(), "new<Enter>New line<Enter><Enter>Leaflet<F9>"));
    EXPECT_THAT(station.BoxWords(),
                HasSubstr(Concat("Error 90: Estimate 0001-0107, category 300, amount: ", amount,
                                 " does not fit into its 11 places. File KRBILEST Station 001")));
    station.Type("<Esc>");
    EXPECT_EQ(station.HandedOverTo(), "KRMENU");
    EXPECT_EQ(station.session.handOverMessage, "");
    EXPECT_EQ(Counters(), "0042 0107");
    EXPECT_THAT(station.All<EstimateMasterRecord>(), IsEmpty());
    EXPECT_THAT(station.All<BillingEstimateLineRecord>(), IsEmpty());
    EXPECT_THAT(station.All<BillingEstimateAuditRecord>(), IsEmpty());
    EXPECT_THAT(station.All<CampaignRecord>(), IsEmpty());
  }
}

TEST_F(OpenEstimates, AProposalThatIsGivenItsJobKeepsItsFigures) {
  Open(Keys(" "));
  // The extra line and the altered average would reveal a recalculation. Giving the proposal its
  // job only sets the job number in the lines, so the hours stay 2.50 and the audit trail keeps
  // its three records.
  station.Add(BillingEstimateLineRecord{"0001", "0107", "777"});
  station.Replace(EstimateAverageRecord{"BROCH", "110", "9.00"});

  Change();
  EXPECT_EQ(station.Cursor(), (Place{5, 27}));
  station.Type("<F9>");
  EXPECT_EQ(Counters(), "0043 0108");
  EXPECT_EQ(station.Stored<JobRecord>("00010042").jobDescription, "Leaflet");
  EXPECT_EQ(Line("110").estimatedHours, "  2.50");
  EXPECT_EQ(Line("110").jobNumber, "0042");
  EXPECT_EQ(Line("777").jobNumber, "0042");
  EXPECT_THAT(station.All<BillingEstimateAuditRecord>(), SizeIs(3));
}

TEST_F(OpenEstimates, AChangeGivesTheJobOnlyItsTerms) {
  Open();
  JobRecord job = station.Stored<JobRecord>("00010042");
  station.Replace(client);  // its counters have been put back
  // The later hour makes it visible that the change stamps the job.
  station.machine.clock.now.hour = "16";

  Change();
  station.Type(Concat("<Down><Enter>Poster", Times(6, "<Down>"), Times(3, "<Enter>"),
                      "b<Down><Down><Down>f<Enter>45<F9>"));
  EXPECT_EQ(Estimate().jobDescription, "Poster");
  // Only the markup and pricing terms and the time go to the job. Its description stays "Leaflet"
  // although the estimate now says "Poster", and the counters do not move.
  job.markupHow = "B";
  job.markupPercent.Clear();
  job.recalculateHow = "F";
  job.fixedHourlyRate = "45.00";
  job.changedHour = "16";
  EXPECT_THAT(Images<JobRecord>(), ElementsAre(RecordText(job)));
  EXPECT_EQ(Counters(), "0042 0107");
}

TEST_F(OpenEstimates, AfterAConflictNothingIsWrittenAndTheKeysAreLockedAgain) {
  Open(Keys(" "));
  Change();
  EstimateMasterRecord theirs = Estimate();
  // The other station gives the proposal a job while it is being changed here.
  theirs.jobNumber = "0030";
  station.Replace(theirs);

  station.Type("<Enter>new<Enter>New line<F9><Esc><Home>");
  // Home goes to the campaign code because the estimate read again has a job, and its key fields
  // can no longer be entered.
  EXPECT_EQ(station.Cursor(), (Place{8, 27}));
  EXPECT_EQ(station.Row(5), "  Job number              0030");
  // This save starts from the record of the other station: it takes no job from the counter, drops
  // the campaign typed before, and passes 0030 on to the lines.
  station.Type("<F9>");
  EXPECT_EQ(Counters(), "0042 0108");
  EXPECT_THAT(station.All<CampaignRecord>(), IsEmpty());
  EXPECT_EQ(Line("110").jobNumber, "0030");
}

}  // namespace
}  // namespace estimating::krheader
