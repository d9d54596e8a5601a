/*
 * Checks how typed record files behave on top of the shared store: look-ups that miss, buffers,
 * walks, key order, positions and the creation of empty files. Most tests put records in through
 * the station, act through its data files and then read the stored records back, so that a status
 * and its real effect are both seen. Some open a file object of their own, to switch it off or to
 * give it a separate buffer. Each test gets a fresh station.
 */
#include "support/station.h"

namespace estimating {
namespace {

// Turns a thrown Error into its number, and gives ERR_NONE when the work succeeds, so a test can
// compare numbers. Exceptions of other types pass through and fail the test.
ErrorNumber ErrorOf(const std::function<void()>& work) {
  try {
    work();
  } catch (const Error& error) {
    return error.Number();
  }
  return ERR_NONE;
}

class DataFileTest : public testing::Test {
 protected:
  // Must stay above the reference below, which is bound through it: members are initialised in the
  // order of their declaration.
  Station station;
  DataFiles& files = station.Files();
};

// The employee file is read first with a hit, so a rate of 90 left in the buffer would show in the
// text of the miss. A code of zeros has a marker of its own. Each file has its own wording, and
// the last one is cut short by its field.
TEST_F(DataFileTest, AMissedLookUpIsBlankButForKeyAndMarker) {
  station.Add(EmployeeRecord{.employeeCode = "001", .employeeName = "Ada", .rate1 = "90"});
  auto& employees = files.AccessEmployeeFile();
  EXPECT_EQ(employees.LookUp("001").rate1.Value(), 90);
  EXPECT_EQ(TrimRight(RecordText(employees.LookUp("002"))), "002* Not in Employee file *");
  EXPECT_EQ(employees.LookUp("000").employeeName, "* Not Assigned  *");

  EXPECT_EQ(station.Stored<EstimateMasterRecord>("1").jobDescription, "**Not in Estimate File**");
  EXPECT_EQ(station.Stored<JobRecord>("1").jobTitleLine1, "*** Not in Job file ***");
  EXPECT_EQ(station.Stored<BillingCategoryRecord>("1").categoryName, "** Not a billing category");
  EXPECT_EQ(station.Stored<MediaTypeRecord>("1").description, "*** Not in media type file ***");
  EXPECT_EQ(station.Stored<FileDictionaryRecord>("1").dataFileName, "*** Not ");
}

// The buffer holds client 0002 while only 0001 is stored. Find must answer without loading 0001,
// or the next read would start from that key and succeed. Of the two reads that miss, only the one
// for an equal key puts the marker in the name, and even that one leaves the markup code as typed.
TEST_F(DataFileTest, ABufferUnderAFormKeepsWhatWasTyped) {
  station.Add(ClientRecord{.clientCode = "0001"});
  DataFile<ClientRecord> clients(files.Manager());
  clients.Buffer() = {.clientCode = "0002", .clientName = "Typed", .markupCode = "C"};
  EXPECT_TRUE(clients.Find("0001"));
  EXPECT_EQ(clients.Perform(OP_READ_GREATER_OR_EQUAL), STATUS_NOT_FOUND);
  EXPECT_EQ(clients->clientName, "Typed");
  EXPECT_EQ(clients.Perform(OP_READ_EQUAL), STATUS_NOT_FOUND);
  EXPECT_EQ(clients->clientName, "*** Not in file ***");
  EXPECT_EQ(clients->markupCode, "C");
}

TEST(Switches, TurnOffTheFilesOfAbsentModules) {
  const auto switchedOff = [](char estimates, char trafficking, int16_t billing, int16_t media) {
    const SessionParameters parameters{.jobTraffickingFlag = trafficking,
                                       .estimateFilesFlag = estimates};
    const SessionBlock session{.productionBillingPresent = billing,
                               .mediaPresent = media,
                               .parameters = std::string(RecordText(parameters))};
    // Names are gathered in the order of the catalogue, each followed by a blank, so the expected
    // strings depend on that order.
    std::string names;
    for (const FileDescription& file : Catalogue()) {
      if (!file.IsInUse(session)) names += Concat(file.fileName, " ");
    }
    return names;
  };
  EXPECT_EQ(switchedOff('1', '1', 1, 1), "");
  // Flag 0 for estimates takes away both KRMASTER and KRBILEST, while 2 takes only KRBILEST.
  // Likewise KWICK, KWMASTER and KWCTL go with trafficking flag 0 but stay with 2.
  EXPECT_EQ(switchedOff('0', '1', 1, 0), "KRMASTER KRBILEST HLTYPE ");
  EXPECT_EQ(switchedOff('2', '2', 0, 1), "KRBILEST RNCONTRL RNMASTER ");
  EXPECT_EQ(switchedOff('1', '1', 0, 1), "RNMASTER ");
  EXPECT_EQ(switchedOff('1', '0', 1, 1), "KWICK KWMASTER KWCTL ");
}

// Reads and inserts report success so that callers need no special case, yet nothing is stored:
// the count stays at 1. Find, First and Walk must not rely on that status, or a walk would never
// come to an end.
TEST_F(DataFileTest, AFileThatIsSwitchedOffAgreesToAllAndIsEmptyToAWalk) {
  station.Add(JobCostRecord{.clientCode = "0001"});
  DataFile<JobCostRecord> off(files.Manager(), false);
  EXPECT_EQ(off.Perform(OP_READ_NEXT), STATUS_OK);
  EXPECT_EQ(off.Insert({.clientCode = "0002"}), STATUS_OK);
  EXPECT_FALSE(off.Find("0001"));
  EXPECT_FALSE(off.First());
  EXPECT_TRUE(off.Walk().begin() == std::default_sentinel);
  EXPECT_THAT(station.All<JobCostRecord>(), SizeIs(1));
}

TEST_F(DataFileTest, AWalkKeepsToItsPrefixWhileTheFileIsWritten) {
  // Client, estimate and category.
  for (const char* key :
       {"00010001100", "00010002300", "00010002100", "00010002200", "00010003100"}) {
    station.Add(RecordFrom<BillingEstimateLineRecord>(key));
  }
  auto& lines = files.AccessBillingEstimateLineFile();
  std::string seen;
  for (const BillingEstimateLineRecord& line : lines.Walk("00010002")) {
    seen += line.billingCategory;
    // Removes the record that the walk would reach next. The walk must go on to 300 and then stop
    // before estimate 0003. In the second round there is nothing left to remove.
    lines.RemoveAll("00010002200");
  }
  EXPECT_EQ(seen, "100300");
  // Later keys exist, but none with this prefix, so the nearest greater key must not be taken for
  // a match.
  EXPECT_FALSE(lines.First("00010000"));
}

// Both pairs go in newest first or mixed. December 1985-style order by month would be wrong: 12 of
// year 25 comes before 01 of year 26.
TEST_F(DataFileTest, HistoryComesOldestFirstAndALinesStoryStaysTogether) {
  station.Add(EstimateHistoryRecord{.billingMonth = "01", .billingYear = "26"});
  station.Add(EstimateHistoryRecord{.billingMonth = "12", .billingYear = "25"});
  EXPECT_EQ(station.All<EstimateHistoryRecord>().front().billingYear, "25");

  for (const char* entry : {"A100", "A200", "F100", "T100", "F100", "T100"}) {
    // The first character is the action and the rest the category. Both changes of category 100
    // come out in the order they were made, A F T F T, before the A of category 200.
    station.Add(BillingEstimateAuditRecord{entry, {.billingCategory = entry + 1}});
  }
  std::string actions;
  for (const auto& audit : station.All<BillingEstimateAuditRecord>()) actions += audit.auditAction;
  EXPECT_EQ(actions, "AFTFTA");
}

// A second record is refused even though its contents differ from the first. The trafficking
// record is found under key X although the test sets no key.
TEST_F(DataFileTest, ControlFilesHoldOneRecord) {
  station.Add(EstimatingControlRecord{.weightingFactor = "05"});
  EXPECT_EQ(ErrorOf([&] { station.Add(EstimatingControlRecord{}); }), ERR_POSTING);
  station.Add(TraffickingControlRecord{});
  EXPECT_EQ(files.AccessTraffickingControlFile().First()->controlKey, "X");
}

TEST_F(DataFileTest, PositionsReachBeyondSixteenBits) {
  auto& picks = files.AccessPostingPickFile();
  // One transaction around all the inserts spares a commit for each of them.
  Transaction transaction(files.Manager());
  // 66,000 is more than 65,535, the greatest number that 16 bits can hold.
  for (int n = 1; n <= 66'000; ++n) picks.Add(RecordFrom<PostingPickRecord>(ZeroFilled(n, 8)));
  const RecordPosition last = picks.Position();
  // Moves away from the last record, so that only ReadPosition can bring it back.
  picks.ReadFirst();
  EXPECT_TRUE(picks.ReadPosition(last));
  EXPECT_EQ(picks.RecordText(), "00066000");
}

// The second argument chooses the key. Under key 0 the prefix ends after the client, because what
// follows is blank; under key 1 it takes in the job number as far as it is filled, giving 00014.
TEST_F(DataFileTest, TheSearchPrefixIsTheFilledPartOfTheKey) {
  auto& estimates = files.AccessEstimateMasterFile();
  estimates.Buffer() = {.clientCode = "0001", .jobNumber = "4"};
  estimates.Perform(OP_GET_SEARCH_PREFIX, 0);
  EXPECT_EQ(estimates.KeyPrefix(), "0001");
  estimates.Perform(OP_GET_SEARCH_PREFIX, 1);
  EXPECT_EQ(estimates.KeyPrefix(), "00014");
}

TEST_F(DataFileTest, CreatesAFileAnewFromItsDictionaryEntry) {
  const EmptyFileHeader header = BuildEmptyFileHeader(files, "KRPICK");
  // Every byte starts as zero, so the comparison also covers the places that are not listed.
  std::vector<unsigned char> expected(256);
  for (const auto& [offset, byte] : std::map<int, unsigned char>{
           {5, 9}, {49, 176}, {50, 1}, {51, 8}, {54, 1}, {55, 1}, {57, 8}, {253, 2}, {254, 253}}) {
    expected[offset] = byte;
  }
  EXPECT_EQ(header.bytes, expected);

  // A second station on the same files shows that the new, empty file replaces the old one for
  // everybody, and that its key refuses duplicates across stations.
  Station neighbour = station.Neighbour();
  neighbour.Add(PostingPickRecord{"0001", "0001"});
  files.AccessPostingPickFile().Create(header);
  EXPECT_THAT(neighbour.All<PostingPickRecord>(), IsEmpty());
  neighbour.Add(PostingPickRecord{"0001", "0002"});
  EXPECT_EQ(files.AccessPostingPickFile().Insert({"0001", "0002"}), STATUS_DUPLICATE_KEY);
}

TEST_F(DataFileTest, AnUnusableDictionaryEntryLeavesTheFileAlone) {
  station.Add(PostingPickRecord{"0001", "0001"});
  const auto create = [&] {
    // The header is built before Create is called, so an unusable entry throws while the old file
    // is still untouched.
    files.AccessPostingPickFile().Create(BuildEmptyFileHeader(files, "KRPICK"));
  };
  // No key, a key of no length, too many segments, a key beyond the record.
  for (const char* keys : {"   0", "   1   1   0", "  65   1   8", "   1   2   8"}) {
    // Padding to 39 places puts the key definitions where their field begins. In the last case a
    // key of 8 starting at place 2 ends at 9, but the record has 8.
    station.Replace(RecordFrom<FileDictionaryRecord>(LeftAligned("KRPICK     8Y", 39) + keys));
    EXPECT_EQ(ErrorOf(create), ERR_DICTIONARY) << keys;
  }
  files.AccessFileDictionaryFile().RemoveAll("KRPICK");
  EXPECT_EQ(ErrorOf(create), ERR_DICTIONARY);
  EXPECT_THAT(station.All<PostingPickRecord>(), SizeIs(1));
}

}  // namespace
}  // namespace estimating
