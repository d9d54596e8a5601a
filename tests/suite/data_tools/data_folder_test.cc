#include "suite/data_tools/data_folder.h"

#include <fstream>

#include "support/station.h"

namespace estimating::data_tools {
namespace {

namespace fs = std::filesystem;

class DataFolder : public testing::Test {
 protected:
  void MakeSample() {
    MakeDataFolder(folder, {"estimating.ini", "", BUILD_FOLDER "/share/estimating/sample"});
  }

  TemporaryFolder parent;
  const fs::path folder = parent.Path() / "data";
  RecordManager manager{folder};
  const SessionBlock session = StandardSession();
  DataFiles files{manager, session};
};

TEST_F(DataFolder, IsSharedByTheGroupAndClosedToOthers) {
  MakeDataFolder(folder, {"settings", "text"});
  EXPECT_EQ(ReadWholeFile(folder / "settings"), "text");
  EXPECT_TRUE(files.AccessFileDictionaryFile().Find("KRPICK"));
  EXPECT_EQ(fs::status(folder).permissions(), fs::perms{02770});
  for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
    EXPECT_EQ(file.status().permissions(), fs::perms{0660}) << file;
  }
}

TEST_F(DataFolder, KeepsPreparedSettingsButRefusesAFolderInUse) {
  fs::create_directory(folder);
  std::ofstream(folder / "settings") << "mine";
  MakeDataFolder(folder, {"settings", "text"});
  EXPECT_EQ(ReadWholeFile(folder / "settings"), "mine");

  files.AccessClientFile().Add({.clientCode = "0001"});
  EXPECT_THROW(MakeDataFolder(folder, {"settings"}), std::runtime_error);
  EXPECT_THROW(MakeDataFolder(parent.Path(), {"settings"}), std::runtime_error);
  manager.Disconnect();
  EXPECT_TRUE(DataFile<ClientRecord>(manager).Find("0001"));
}

TEST_F(DataFolder, AFailureLeavesNothingBehind) {
  std::ofstream(parent.Path() / "JOB.csv") << "colour\n";
  EXPECT_THROW(MakeDataFolder(folder, {"settings", "", parent.Path()}), std::runtime_error);
  EXPECT_FALSE(fs::exists(folder));
}

TEST_F(DataFolder, TheSamplesAveragesMatchItsHistory) {
  MakeSample();
  const int weightFactor =
      IntegerOf(files.AccessEstimatingControlFile().LookUp("").weightingFactor);
  std::map<std::string, std::vector<EstimateHistoryRecord>> groups;
  for (const auto& job : files.AccessEstimateHistoryFile().Walk()) {
    auto& jobs = groups[Concat(job.classificationCode, job.billingCategory)];
    jobs.push_back(job);
    if (std::ssize(jobs) > weightFactor) jobs.erase(jobs.begin());
  }
  EXPECT_THAT(groups, Not(IsEmpty()));
  for (const auto& [key, jobs] : groups) {
    Decimal hours, amount;
    int weight = 0, weights = 0;
    for (const EstimateHistoryRecord& job : jobs) {
      weights += ++weight;
      hours += job.hours.Value() * weight;
      amount += job.amount.Value() * weight;
    }
    const EstimateAverageRecord average = files.AccessEstimateAverageFile().LookUp(key);
    EXPECT_EQ(average.weightedHours.Value(), (hours / weights).Rounded(2)) << key;
    EXPECT_EQ(average.weightedAmount.Value(), (amount / weights).Rounded(2)) << key;
    EXPECT_EQ(average.lastAmount.Value(), jobs.back().amount.Value()) << key;
  }
}

TEST_F(DataFolder, TheSamplesLinesAreWhatTheirAuditTrailEndsWith) {
  MakeSample();
  std::map<std::string, std::string> audited, stored;
  for (const auto& audit : files.AccessBillingEstimateAuditFile().Walk()) {
    audited[Concat(KeyOf(audit), audit.line.billingCategory)] = RecordText(audit.line);
  }
  for (const auto& line : files.AccessBillingEstimateLineFile().Walk()) {
    stored[Concat(KeyOf(line), line.billingCategory)] = RecordText(line);
    EXPECT_TRUE(files.AccessEstimateMasterFile().Find(KeyOf(line)));
    EXPECT_TRUE(files.AccessBillingCategoryFile().Find(line.billingCategory));
  }
  EXPECT_THAT(stored, Not(IsEmpty()));
  EXPECT_EQ(stored, audited);
}

}  // namespace
}  // namespace estimating::data_tools
