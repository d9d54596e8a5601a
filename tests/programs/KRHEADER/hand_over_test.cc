/*
 * Tests how the program ends: which program comes next and which list of estimates it receives in
 * the session's message. Each write adds an entry, and on leaving, the operator is asked whether
 * to go on to KRCUSTM with the list or back to KRMENU. A test saves or deletes first, then types
 * the Escs that lead to the question.
 */
#include "agency.h"
#include "frame/estimate_hand_over.h"

namespace estimating::krheader {
namespace {

// An entry is the client, the estimate number and a letter for what was done: A, C or D.
const std::string FIRST_ENTRY = Concat(EMPTY_HAND_OVER_LIST, "00010107A");

TEST_F(OpenEstimates, ARunThatWroteNothingReturnsToTheMenuUnasked) {
  // A message left from before must be cleared even though nothing was written.
  station.session.handOverMessage = "00020001A";
  Run("<Esc>");
  EXPECT_EQ(station.HandedOverTo(), "KRMENU");
  EXPECT_EQ(station.session.handOverMessage, "");
}

TEST_F(OpenEstimates, HandsTheListOverWhenTheOperatorAgrees) {
  std::string seen;
  // The notice is on the screen only during the save, so row 12 is collected at every display
  // instead of being read afterwards.
  station.machine.terminal.onShow = [&] { seen += station.Row(12); };
  Open();
  EXPECT_THAT(seen, HasSubstr("Creating beginning Billing Estimates Records."));
  station.machine.terminal.onShow = nullptr;

  // The x is no answer, and the question stays with its default Y.
  station.Type("<Esc><Esc>x");
  EXPECT_THAT(station.Row(12), HasSubstr("customize Billing Estimates now ? (Yes/No) Y"));
  EXPECT_EQ(station.Cursor(), (Place{12, 68}));
  station.Type("<Enter>");
  EXPECT_EQ(station.HandedOverTo(), "KRCUSTM");
  EXPECT_EQ(station.session.handOverMessage, FIRST_ENTRY);

  Open();
  station.Type("<Esc><Esc><Esc>");
  EXPECT_EQ(station.HandedOverTo(), "KRMENU");
  EXPECT_EQ(station.session.handOverMessage, "");
}

TEST_F(OpenEstimates, AfterAnErrorTheListStaysButTheWayLeadsToTheMenu) {
  station.machine.missingPrograms = {"KRCUSTM"};
  Open();
  station.Type("<Esc><Esc>y<Esc>");
  EXPECT_EQ(station.HandedOverTo(), "KRMENU");
  EXPECT_EQ(station.session.handOverMessage, FIRST_ENTRY);
}

TEST_F(OpenEstimates, DeletesOnlyTogetherWithTheLinesWhichItLeavesToCustomization) {
  Open();
  // The second question defaults to N, and Enter there calls off the deletion of the estimate as
  // well.
  station.Type("<Esc><F4><F9><F2><F9><F3>y");
  EXPECT_THAT(station.Row(12), HasSubstr("delete customize Billing Estimates also ? (Yes/No) N"));
  station.Type("<Enter>");
  EXPECT_THAT(station.All<EstimateMasterRecord>(), SizeIs(1));

  station.Type("<F3>yy<Esc>y");
  EXPECT_THAT(station.All<EstimateMasterRecord>(), IsEmpty());
  EXPECT_THAT(station.All<BillingEstimateLineRecord>(), SizeIs(3));
  // The entries for one estimate are not merged, so all three steps are passed on in order.
  EXPECT_EQ(station.session.handOverMessage, "00010107A00010107C00010107D");
}

TEST_F(OpenEstimates, WarnsThreeTimesThatTheListIsFull) {
  const std::string another = Concat(Keys(), FINISH);
  Run("<F1>" + Times(15, another));
  EXPECT_THAT(station.Row(23), HasSubstr("15 Estimate records processed 15 are NOW saved"));
  station.Type("<Esc>");
  EXPECT_THAT(station.Row(24), HasSubstr("<F1>=Add"));

  station.Type("<F1>" + Times(2, "<Enter>" + another));
  EXPECT_THAT(station.Row(23), HasSubstr("17 Estimate records"));
  station.Type("<Enter>" + another);
  EXPECT_EQ(station.Row(23), "");

  station.Type("<Esc><Esc>y");
  // All 18 estimates are saved but the list holds 15. It starts at 0107, so the last entry is 0121
  // and the three later ones are not in it.
  EXPECT_THAT(station.All<EstimateMasterRecord>(), SizeIs(18));
  const EstimateHandOverList list = ParseHandOverList(station.session.handOverMessage);
  ASSERT_THAT(list, SizeIs(15));
  EXPECT_EQ(RecordText(list.back()), "00010121A");
}

}  // namespace
}  // namespace estimating::krheader
