/*
 * Fills a station's files from the sample agency, as it is, spoilt or randomised, and later tells
 * what has become of them. LoadSample starts from the copy that Sample keeps in memory and
 * replaces the records of each catalogued file in one transaction. ReadContents takes a snapshot
 * of the same files, and Differences compares two snapshots by the first key. ExpectSoundData
 * reads the records back as typed ones and reports what is wrong as test failures.
 */
#include "fuzz/stored_data.h"

#include "suite/data_tools/data_folder.h"
#include "support/stored_numbers.h"

namespace estimating::fuzz {
namespace {

// More than any list or batch holds.
constexpr int CROWD = 350;

// The folder is built and read on the first call, and later calls share the result. Manager and
// folder are gone once the lambda returns, the manager first because it was declared last, so what
// stays must be copies of the records. Callers get a const reference and copy from it before they
// spoil anything.
const Contents& Sample() {
  static const Contents sample = [] {
    const TemporaryFolder folder;
    data_tools::MakeDataFolder(folder.Path(), {"estimating.ini", "", SOURCE_FOLDER "/sample"});
    RecordManager manager(folder.Path());
    return ReadContents(manager);
  }();
  return sample;
}

// The rarity is drawn once for the whole file: either every record is spoilt, or about one in
// three, or about one in twenty.
std::vector<std::string> Spoilt(std::vector<std::string> records, const FileLayout& layout,
                                Dice& dice) {
  const int rarity = dice.Pick({1, 3, 20});
  for (std::string& record : records) {
    if (!dice.OneIn(rarity)) continue;
    const std::string key = layout.keys[0].KeyIn(record);
    // Longer records get more runs of junk: one of 160 bytes gets from 1 to 12, one of under 16
    // bytes 1 or 2.
    for (int runs = 1 + dice.Below(2 + record.size() / 16); runs > 0; --runs) dice.Spoil(record);
    // Spoil may have hit the first key, so its bytes are put back from the copy taken above.
    layout.keys[0].StoreKey(record, key);
  }
  return records;
}

// The junk records come before the sample's. LoadSample inserts in this order and the first of two
// with one key stays, so a junk record can take the place of a sound one.
std::vector<std::string> Randomised(const std::vector<std::string>& sample,
                                    const FileLayout& layout, Dice& dice) {
  std::vector<std::string> records;
  for (int count = dice.OneIn(30) ? CROWD : dice.Below(8); count > 0; --count) {
    std::string record = sample.empty() ? "" : dice.Pick(sample);
    // Keeps up to 19 bytes of a sample record, but no more than the record length, and in one case
    // of three none. Junk fills the rest to exactly the record length. If the file has no sample
    // records, the kept part is blanks.
    record.resize(dice.OneIn(3) ? 0 : std::min<size_t>(dice.Below(20), layout.recordLength), ' ');
    records.push_back(record + dice.Junk(layout.recordLength - record.size()));
  }
  // One choice in eight drops every sample record, one drops about a quarter, and the other six
  // about one in fifty.
  const int rarity = dice.Pick({1, 4, 50, 50, 50, 50, 50, 50});
  for (const std::string& record : sample) {
    if (!dice.OneIn(rarity)) records.push_back(record);
  }
  return records;
}

// Blank passes as well as a number, since a field may never have been filled in. A failure quotes
// the whole record, because the field alone would not tell where it came from.
template <class... Fields>
void ExpectNumbers(const auto& record, const Fields&... fields) {
  for (const std::string_view field : {fields.View()...}) {
    EXPECT_TRUE(IsBlank(field) || IsNumber(field)) << field << " in " << RecordText(record);
  }
}

// Goes through the trail in file order and remembers at most one line, so a revised entry must
// come directly after the previous entry for the same estimate and category.
void ExpectSoundAuditTrail(Station& station) {
  std::string awaited;  // the line whose "F" has just gone by
  for (const auto& audit : station.All<BillingEstimateAuditRecord>()) {
    const std::string line = Concat(KeyOf(audit), audit.line.billingCategory);
    // Covers both ways to break a pair. After the previous entry of line X, anything but the
    // revised entry of X compares X with something else; a revised entry that nothing announced
    // compares an empty string with its line.
    EXPECT_EQ(awaited, audit.auditAction == AUDIT_KIND_REVISED ? line : "") << RecordText(audit);
    awaited = audit.auditAction == AUDIT_KIND_PREVIOUS ? line : "";
    ExpectNumbers(audit, audit.line.estimatedHours, audit.line.estimatedAmount);
  }
  // A trail that ends on a previous entry still has a line waiting here.
  EXPECT_EQ(awaited, "");
}

}  // namespace

void LoadSample(Station& station, Data data, Dice& dice) {
  RecordManager& manager = station.Files().Manager();
  Transaction transaction(manager);
  for (const FileDescription& description : Catalogue()) {
    std::vector<std::string> records = Sample().at(description.fileName);
    if (data == Data::SPOILT) records = Spoilt(records, description.layout, dice);
    if (data == Data::RANDOM) records = Randomised(records, description.layout, dice);

    std::string buffer(description.layout.recordLength, ' ');
    RecordFile file(manager, description, buffer);
    file.RemoveAll("");
    for (const std::string& record : records) {
      file.SetRecordText(record);
      file.Perform(OP_INSERT);  // of two with one key the first stays
    }
  }
  transaction.Commit();
}

Contents ReadContents(RecordManager& manager) {
  manager.ForgetReadAhead();
  Contents contents;
  for (const FileDescription& description : Catalogue()) {
    // Indexing creates the entry before anything is read, so an empty file is present with no
    // records and at() finds it later. The map's key is a view, so the name it points to must
    // outlive the snapshot.
    std::vector<std::string>& records = contents[description.fileName];
    std::string buffer(description.layout.recordLength, ' ');
    RecordFile file(manager, description, buffer);
    // The file reads into `buffer`, which the next read overwrites; push_back takes a copy.
    for (bool found = file.ReadFirst(); found; found = file.ReadNext()) records.push_back(buffer);
  }
  return contents;
}

// Adding and removing are judged by the number of records alone: with one record gone and another
// new, the counts agree and neither is reported. A change is a record whose key was there before
// with other contents, so a record under a new key does not count as one. Both snapshots must
// cover the same files, or at() throws.
std::set<std::string> Differences(const Contents& before, const Contents& after) {
  std::set<std::string> differences;
  for (const auto& [name, old] : before) {
    const std::vector<std::string>& now = after.at(name);
    if (now == old) continue;
    if (now.size() > old.size()) differences.insert(Concat("adds to ", name));
    if (now.size() < old.size()) differences.insert(Concat("removes from ", name));

    const KeyDefinition& key = DescriptionOf(name).layout.keys[0];
    std::map<std::string, std::string> oldByKey;
    for (const std::string& record : old) oldByKey[key.KeyIn(record)] = record;
    for (const std::string& record : now) {
      const auto was = oldByKey.find(key.KeyIn(record));
      if (was != oldByKey.end() && was->second != record) {
        differences.insert(Concat("changes ", name));
      }
    }
  }
  return differences;
}

void ExpectSoundData(Station& station) {
  for (const auto& r : station.All<EstimateMasterRecord>()) {
    ExpectNumbers(r, r.estimateNumber, r.markupPercent, r.fixedHourlyRate, r.mediaAmount1,
                  r.mediaAmount2, r.clientBudgetAmount, r.openedMonth, r.openedDay, r.openedYear);
  }
  for (const auto& r : station.All<BillingEstimateLineRecord>()) {
    ExpectNumbers(r, r.billingCategory, r.estimatedHours, r.estimatedAmount);
  }
  for (const auto& r : station.All<EstimateAverageRecord>()) {
    ExpectNumbers(r, r.billingCategory, r.weightedHours, r.weightedAmount, r.lastHours,
                  r.lastAmount, r.lowAmount, r.highAmount);
  }
  for (const auto& r : station.All<EstimateHistoryRecord>()) {
    ExpectNumbers(r, r.billingCategory, r.hours, r.amount, r.billingMonth, r.billingDay,
                  r.billingYear);
  }
  for (const auto& r : station.All<VendorEstimateRecord>()) {
    for (const auto& quantity : r.quantities) ExpectNumbers(r, quantity);
    for (const VendorQuote& quote : r.vendors) {
      for (const auto& amount : quote.amounts) ExpectNumbers(r, amount);
    }
  }
  for (const auto& r : station.All<ClassificationRecord>()) {
    for (const auto& category : r.Categories()) ExpectNumbers(r, category);
  }
  for (const auto& r : station.All<EstimatingControlRecord>()) {
    ExpectNumbers(r, r.weightingFactor, r.averageTimeRounding, r.specialCategory);
  }
  ExpectSoundAuditTrail(station);
  ExpectNumbersInTheirOneForm(station.Files().Manager());
}

}  // namespace estimating::fuzz
