/*
 * Makes data folders in a temporary place and checks their permissions, their refusals and the
 * sample data they can be filled with. MakeDataFolder does the work under test, while the
 * fixture's manager and files read the result back. The sample tests recompute what one file
 * should hold from another, so they fail when the sample's files disagree. The last test sends the
 * sample's files through Dump and Load into a second folder and compares the dumps.
 */
#include "suite/data_tools/data_folder.h"

#include <fstream>
#include <sstream>

#include "suite/data_tools/dump.h"
#include "suite/data_tools/load.h"
#include "suite/data_tools/sibling_columns.h"
#include "support/station.h"

namespace estimating::data_tools {
namespace {

namespace fs = std::filesystem;

class DataFolder : public testing::Test {
 protected:
  void MakeSample() {
    MakeDataFolder(folder, {"estimating.ini", "", BUILD_FOLDER "/share/estimating/sample"});
  }

  // Members are built in this order and each needs those before it: the folder lies in `parent`,
  // the manager takes the folder, and `files` takes the manager and session. The folder itself
  // does not exist yet at this point; a test makes it before using `files`.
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
  // The leading 2 is the set-group-ID bit: on Linux, files made in the folder take the folder's
  // group, which the 0660 of the files then lets read and write.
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
  // The parent holds no data file, just the `data` folder, and that alone is enough for a refusal.
  EXPECT_THROW(MakeDataFolder(parent.Path(), {"settings"}), std::runtime_error);
  manager.Disconnect();
  EXPECT_TRUE(DataFile<ClientRecord>(manager).Find("0001"));
}

TEST_F(DataFolder, AFailureLeavesNothingBehind) {
  // The heading has no rows below it, so the failure comes from the column name alone. The parent
  // folder plays the part of the sample.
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
    // Keeps the latest `weightFactor` jobs of a group, in the order of the walk: with a factor of
    // 3, a fourth job pushes out the first.
    if (std::ssize(jobs) > weightFactor) jobs.erase(jobs.begin());
  }
  EXPECT_THAT(groups, Not(IsEmpty()));
  for (const auto& [key, jobs] : groups) {
    Decimal hours, amount;
    int weight = 0, weights = 0;
    for (const EstimateHistoryRecord& job : jobs) {
      // Later jobs weigh more. Amounts of 100, 200 and 300 get the weights 1, 2 and 3, which gives
      // 1400 / 6, or 233.33 once rounded.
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
    // A later audit record of the same line overwrites the earlier one, so the map ends up with
    // the last state of each line.
    audited[Concat(KeyOf(audit), audit.line.billingCategory)] = RecordText(audit.line);
  }
  for (const auto& line : files.AccessBillingEstimateLineFile().Walk()) {
    stored[Concat(KeyOf(line), line.billingCategory)] = RecordText(line);
    EXPECT_TRUE(files.AccessEstimateMasterFile().Find(KeyOf(line)));
    EXPECT_TRUE(files.AccessBillingCategoryFile().Find(line.billingCategory));
  }
  EXPECT_THAT(stored, Not(IsEmpty()));
  // Comparing whole maps also catches a line that stands in one file and is absent from the other.
  EXPECT_EQ(stored, audited);
}

// Every data file of the sample, and numbers that fill their fields only without their zero
// decimals, come back as they were from a dump loaded into a fresh folder, in either form.
TEST_F(DataFolder, EveryDumpLoadsBackAsItWas) {
  MakeSample();
  const auto load = [](RecordManager& into, std::string_view file, const std::string& text,
                       TextForm form) {
    std::istringstream input(text);
    Load(into, DescriptionOf(file), input, file, {form, true});
  };
  // 150000.00 would need nine places where the field has eight, so it is held as 150000.0, a form
  // that the dump and the reload must both keep.
  load(manager, "KWICK", "clientCode,jobNumber,budgetAmount\n1,99,150000\n", TextForm::CSV);
  load(manager, "RNMASTER",
       "clientCode,jobNumber,billingCategory,costType,type6Amount,type6Hours\n"
       "1,99,100,6,10000000,1234567\n",
       TextForm::CSV);
  EXPECT_EQ(files.AccessJobTicketFile().LookUp("00010099").budgetAmount.View(), "150000.0");

  const fs::path freshFolder = parent.Path() / "fresh";
  MakeDataFolder(freshFolder, {"estimating.ini"});
  RecordManager fresh{freshFolder};
  const auto dumped = [](RecordManager& from, std::string_view file, TextForm form) {
    std::ostringstream output;
    Dump(from, DescriptionOf(file), form, output);
    return output.str();
  };
  int filesWithRecords = 0;
  for (const FileDescription& file : Catalogue()) {
    std::vector<TextForm> forms = {TextForm::PLAIN};
    try {
      ColumnsOf(file.fileName);
      forms.push_back(TextForm::CSV);
    } catch (const std::runtime_error&) {
      // One of the module's own files, which are kept in the plain form alone.
    }
    // The plain form goes first. The CSV pass then replaces the same records, and its plain dump
    // is compared too, which would show bytes that the CSV form had lost.
    for (const TextForm form : forms) {
      const std::string before = dumped(manager, file.fileName, form);
      EXPECT_NO_THROW(load(fresh, file.fileName, before, form)) << file.fileName;
      EXPECT_EQ(dumped(fresh, file.fileName, form), before) << file.fileName;
      EXPECT_EQ(dumped(fresh, file.fileName, TextForm::PLAIN),
                dumped(manager, file.fileName, TextForm::PLAIN))
          << file.fileName;
      // Counted in the plain pass alone, or a file with both forms would count twice.
      filesWithRecords += form == TextForm::PLAIN && !before.empty();
    }
  }
  EXPECT_GE(filesWithRecords, 21);  // each file of the sample
}

}  // namespace
}  // namespace estimating::data_tools
