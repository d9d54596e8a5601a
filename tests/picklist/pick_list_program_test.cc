/*
 * Plays whole sessions with a small pick list program and checks the screen rows and the stored
 * campaigns after each burst of keys. CampaignsProgram asks for a client on its first form, lists
 * that client's campaigns and edits them on its second. Type carries on the session that Run
 * began, so the steps of a test depend on the bar, the list and the files as the steps before left
 * them.
 */
#include "picklist/pick_list_program.h"

#include "support/station.h"

namespace estimating {
namespace {

// A client on the first form, and its campaigns on the second.
class CampaignsProgram : public PickListProgram {
 public:
  explicit CampaignsProgram(Frame& frame) : PickListProgram(frame, "CAMPS") {}

 private:
  Form& FirstForm() override { return header_; }
  Form& DetailForm() override { return detail_; }

  std::vector<PickLine> BuildPickList() override {
    std::vector<PickLine> lines;
    auto walk = campaigns_.Walk(clients_->clientCode);
    for (const CampaignRecord& campaign : walk) {
      // The position is taken inside the loop, while the walk still stands on this campaign.
      lines.push_back({std::string(RecordText(campaign)), walk.Position()});
    }
    return lines;
  }
  // Gives the same text as BuildPickList, so that a line just saved looks like one read from the
  // file.
  std::string FormatSavedLine() override { return std::string(campaigns_.RecordText()); }
  PickListDescription DescribePickList() override {
    return {.boxLeft = 1,
            .boxWidth = 60,
            .listTitle = "Campaigns",
            .emptyMessage = "None yet.",
            .unreadableMessage = "It is gone.",
            .exitKeyList = {Key::F7}};
  }
  void HandleShellEvent(ShellEvent& event) override {
    // Leaves a mark on row 3 by which a test can tell that the exit key arrived here. The event
    // still goes on to the base class.
    if (event.hookCode == EVENT_PICK_LIST_EXIT_KEY) display_.PrintAt(3, 1, "F7 was pressed");
    PickListProgram::HandleShellEvent(event);
  }
  // Writes from the client form are answered with success but not carried out, so going through
  // that form leaves the client file alone. Reads, and all operations on the campaign form, take
  // the usual way.
  Status DispatchRecordOp(Operation operation) override {
    if (!view_.DetailFormActive() && IsWrite(operation)) return STATUS_OK;
    return PickListProgram::DispatchRecordOp(operation);
  }

  // The two files must be declared before the forms: members are initialised in this order, and
  // the forms bind to fields of the files' records.
  DataFile<ClientRecord>& clients_ = files_.AccessClientFile();
  DataFile<CampaignRecord>& campaigns_ = files_.AccessCampaignFile();
  Form header_{clients_,
               {"Client",
                {FORM_END_MARKER},
                {{.boundTo = clients_->clientCode, .fieldRow = 3, .fieldColumn = 1}}}};
  Form detail_{campaigns_,
               {"Campaign",
                {FORM_END_MARKER},
                {{.boundTo = campaigns_->clientCode,
                  .fieldRow = 3,
                  .fieldColumn = 1,
                  .defaultValue = "0001"},
                 {.boundTo = campaigns_->campaignCode, .fieldRow = 4, .fieldColumn = 1},
                 {.boundTo = campaigns_->description, .fieldRow = 5, .fieldColumn = 1}}}};
};

class PickListDialogTest : public testing::Test {
 protected:
  void OpenListOfThree() {
    for (const char* code : {"FALL", "SALE", "XMAS"}) station.Add(CampaignRecord{"0001", code});
    station.Run<CampaignsProgram>("<F1>0001<Enter>");
  }

  Station station;
};

// The default client code lets a bare <Enter> pass the first field. On the second campaign <F10>
// repeats "Same" from the first, and on the client form it brings back the client, not a
// campaign's value. Added lines stand in the order of entry, XMAS before FALL; the list built anew
// follows the file, so FALL moves up to row 8.
TEST_F(PickListDialogTest, AddsFromAnEmptyListAndEachFormKeepsItsOwnDuplicates) {
  station.Run<CampaignsProgram>("<F1>0001<Enter>");
  EXPECT_EQ(Trim(station.Row(12)), "None yet.");
  EXPECT_EQ(station.Row(24), "<F1>=Add    <Esc>=Exit");

  station.Type("a<Enter>XMAS<Enter>Same<Enter><Enter>FALL<Enter><F10><Esc>");
  EXPECT_THAT(station.Row(8), HasSubstr("──► 0001XMASSame"));
  EXPECT_THAT(station.Row(9), HasSubstr("0001FALLSame"));

  station.Type("e");
  EXPECT_THAT(station.Row(1), HasSubstr("Client"));
  station.Type("<F10>");
  EXPECT_THAT(station.Row(8), HasSubstr("0001FALLSame"));
}

// The bar is on SALE, the second line, when its code becomes SUMM, and the line is rewritten in
// place on row 9. Answering n keeps the record; the later y deletes it, XMAS moves up under the
// bar, and two of the three campaigns remain.
TEST_F(PickListDialogTest, KeepsInStepWithChangesAndDeletes) {
  OpenListOfThree();
  station.Type("<Down><Enter><Enter>SUMM<Enter>Hot<Enter>");
  EXPECT_THAT(station.Row(9), HasSubstr("──► 0001SUMMHot"));

  station.Type("<F3>n<Tab>");
  EXPECT_EQ(station.Row(25), "Press <Enter> to delete this record, after confirmation.");
  station.Type("<Enter>y<F7>");
  EXPECT_EQ(station.Row(3), "F7 was pressed");
  EXPECT_THAT(station.Row(9), HasSubstr("──► 0001XMAS"));
  EXPECT_THAT(station.All<CampaignRecord>(), SizeIs(2));
}

// FALL disappears behind the program's back, so <F2> can no longer read it. SALE is replaced while
// the question about deleting it is still open, so the y must be refused. The two campaigns left
// are SALE and XMAS, and the next key brings the other station's text into the list.
TEST_F(PickListDialogTest, LeavesAloneWhatAnotherStationGotToFirst) {
  OpenListOfThree();
  station.Files().AccessCampaignFile().RemoveAll("0001FALL");
  station.Type("<F2>");
  EXPECT_EQ(Trim(station.Row(25)), "It is gone.");

  station.Type("<Esc><Down><F3>");
  station.Replace(CampaignRecord{"0001", "SALE", "Still on"});
  station.Type("y");
  EXPECT_THAT(station.Row(25), HasSubstr("Another station changed this record."));
  EXPECT_THAT(station.All<CampaignRecord>(), SizeIs(2));
  station.Type("x");
  EXPECT_THAT(station.Row(9), HasSubstr("──► 0001SALEStill on"));
}

}  // namespace
}  // namespace estimating
