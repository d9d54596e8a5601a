/*
 * Builds the data folders that the benchmark times, and copies them. MakeAgency has the real
 * command create the sample, then opens the store itself and lets a Generator add clients,
 * classifications, estimates, jobs and lines in one transaction. The Generator takes records of
 * the sample as patterns, so the sample has to be there first. Its invented figures come from one
 * random engine with a fixed seed, which makes them depend on the order of the calls: a draw that
 * is added, dropped or moved changes the figures that follow it.
 */
#include "bench/agency.h"

#include <fcntl.h>
#include <unistd.h>

#include <random>

#include "bench/operator.h"
#include "records/data_files.h"

namespace estimating::bench {
namespace {

constexpr int ESTIMATES_PER_CLIENT = 100;
constexpr int FIRST_CLIENT = 101;     // beyond those of the sample
constexpr int HISTORY_PER_GROUP = 7;  // all that the sample's weighting factor keeps

// The lines of every estimate, in the sample's categories.
struct Group {
  std::string_view code;
  // Decides what a line carries: HOW_TIME brings hours and an employee, HOW_MARKUP a vendor,
  // HOW_OTHER neither.
  std::string_view howCode;
  std::vector<std::string_view> categories;
};
// Seven, six, four and three categories make the 20 lines of an estimate. The two categories
// singled out below must stay in this table, or no line is revised or quoted.
const Group GROUPS[] = {
    {"01", HOW_TIME, {"100", "110", "120", "130", "140", "150", "199"}},
    {"02", HOW_MARKUP, {"300", "310", "320", "330", "340", "350"}},
    {"03", HOW_OTHER, {"500", "510", "520", "599"}},
    {"04", HOW_OTHER, {"900", "996", "997"}},
};
constexpr std::string_view REVISED_CATEGORY = "130";
constexpr std::string_view QUOTED_CATEGORY = "330";
// Two lines have no audit record, which makes up for the pair of the revised one.
constexpr std::string_view FIRST_UNAUDITED_CATEGORY = "996";

// Adds the invented records through the files it is given. With no clients none of its loops run,
// so Below(clients_) never divides by zero.
class Generator {
 public:
  Generator(DataFiles& files, int clients) : files_(files), clients_(clients) {}

  void AddEverything() {
    // Client and classification share an index, so the classification that AddEstimateAndJob draws
    // from the same range is sure to exist.
    for (int client = 0; client < clients_; ++client) {
      AddClient(client);
      AddClassification(client);
    }
    // Estimates and jobs lie in the store in the order in which they were opened, which is not
    // that of their keys. Their short records are kept in key order, however they come.
    for (int number = 1; number <= ESTIMATES_PER_CLIENT; ++number) {
      for (int client = 0; client < clients_; ++client) AddEstimateAndJob(client, number);
    }
    for (int client = 0; client < clients_; ++client) {
      for (int number = 1; number <= ESTIMATES_PER_CLIENT; ++number) AddLines(client, number);
    }
  }

 private:
  template <class Record>
  void Add(const Record& record) {
    files_.Access<Record>().Add(record);
  }

  // From 0 to limit - 1; the limit must be above 0.
  int Below(int limit) { return static_cast<int>(random_() % limit); }
  // From 50.00 to 5,049.99, in steps of a cent.
  std::string Amount() { return FormatAmount(Below(500000) * 0.01_d + 50); }
  // From 1.00 to 40.75, in quarters of an hour.
  std::string Hours() { return FormatAmount(Below(160) * 0.25_d + 1); }

  // Client 0 gets "0101", client 499 gets "0600".
  static std::string ClientCode(int client) { return ZeroFilled(FIRST_CLIENT + client, 4); }
  static std::string ClassificationCode(int index) { return Concat("K", ZeroFilled(index, 5)); }
  // Numbers 5, 10 and so on up to 100, which makes 20 closed jobs to a client.
  static bool IsClosed(int number) { return number % 5 == 0; }

  void AddClient(int client) {
    // The sample's client supplies every field that is not set below.
    ClientRecord record = files_.AccessClientFile().LookUp("0001");
    record.clientCode = ClientCode(client);
    record.clientName = Concat("Client number ", record.clientCode);
    // Numbers 1 to 100 are used up here, so the next one is "0101".
    record.nextJobNumber = record.nextEstimateNumber = ZeroFilled(ESTIMATES_PER_CLIENT + 1, 4);
    Add(record);
  }

  void AddClassification(int index) {
    const std::string code = ClassificationCode(index);
    ClassificationRecord record{.classificationCode = code,
                                .description = Concat("Work of kind ", code),
                                .classificationCodePage2 = code,
                                .classificationCodePage3 = code,
                                .classificationCodePage4 = code};
    for (const Group& group : GROUPS) {
      // The slot is raised before it is used, so slots count from 1: group "01" starts at slot 1,
      // group "02" at SLOTS_PER_GROUP + 1. A group with more categories than that would run into
      // the slots of the next.
      int slot = (IntegerOf(group.code) - 1) * SLOTS_PER_GROUP;
      for (const std::string_view category : group.categories) {
        record.BillingCategory(++slot) = category;
        Add(EstimateAverageRecord{code, category, Hours(), Amount()});
        for (int month = 1; month <= HISTORY_PER_GROUP; ++month) {
          // The numbers 9001 to 9007 lie beyond the 100 that a client's own estimates use.
          Add(EstimateHistoryRecord{code, category, Hours(), Amount(), ZeroFilled(month, 2), "15",
                                    "20", ClientCode(index), ZeroFilled(9000 + month, 4)});
        }
      }
    }
    Add(record);
  }

  // Both are the sample's holiday catalog under other keys.
  void AddEstimateAndJob(int client, int number) {
    EstimateMasterRecord estimate = files_.AccessEstimateMasterFile().LookUp("00010008");
    // The job has to be looked up before the lines below change the estimate, from which its key
    // is made.
    JobRecord job = files_.AccessJobFile().LookUp(JobKeyOf(estimate));
    estimate.clientCode = job.clientCode = ClientCode(client);
    estimate.estimateNumber = estimate.jobNumber = job.jobNumber = ZeroFilled(number, 4);
    estimate.classificationCode = ClassificationCode(Below(clients_));
    estimate.openedYear = "21";
    // Other jobs keep the status of the sample's job.
    if (IsClosed(number)) job.jobStatus = JOB_STATUS_CLOSED;
    Add(estimate);
    Add(job);
  }

  void AddLines(int client, int number) {
    // One date is drawn for all the lines of an estimate. Days stop at 28, which every month has.
    // The year climbs with the number: "21" for 1 to 24, "22" from 25, and "25" for 100.
    BillingEstimateLineRecord line{.clientCode = ClientCode(client),
                                   .estimateNumber = ZeroFilled(number, 4),
                                   .jobNumber = ZeroFilled(number, 4),
                                   .changedMonth = ZeroFilled(1 + Below(12), 2),
                                   .changedDay = ZeroFilled(1 + Below(28), 2),
                                   .changedYear = ZeroFilled(21 + number / 25, 2),
                                   .changedHour = "09",
                                   .changedMinute = "30",
                                   .changedSecond = "00"};
    for (const Group& group : GROUPS) {
      const bool isTime = group.howCode == HOW_TIME;
      line.categoryGroup = group.code;
      line.howCode = group.howCode;
      line.vendorCode = group.howCode == HOW_MARKUP ? "BLUE" : "";
      for (const std::string_view category : group.categories) {
        line.billingCategory = category;
        // Time lines get "001" to "006". The others get zeros, and draw no number for it.
        line.employeeCode = ZeroFilled(isTime ? 1 + Below(6) : 0, 3);
        line.estimatedHours = isTime ? Hours() : "";
        line.estimatedAmount = Amount();
        AddLine(line);
        AddCost(line, IsClosed(number));
      }
    }
  }

  // Takes a copy of the line, so that a revision does not reach the one that AddLines goes on to
  // cost and to use for the next category.
  void AddLine(BillingEstimateLineRecord line) {
    line.lineStatus = LINE_STATUS_ADDED;
    // Of the 20 categories, 18 sort below "996" and get an added record here. With the two records
    // that Revise writes, an estimate has 20. Comparing as text works because all the codes have
    // three digits.
    if (line.billingCategory.View() < FIRST_UNAUDITED_CATEGORY) {
      Add(BillingEstimateAuditRecord{AUDIT_KIND_ADDED, line});
    }
    // Has to come before Add(line), which stores the status and the amount that Revise leaves
    // behind.
    if (line.billingCategory == REVISED_CATEGORY) Revise(line);
    if (line.billingCategory == QUOTED_CATEGORY) {
      Add(VendorEstimateRecord{line.clientCode, line.estimateNumber, QUOTED_CATEGORY, "Printing"});
    }
    Add(line);
  }

  // Writes one audit record on each side of the change: the first still holds the old amount, the
  // second the new one.
  void Revise(BillingEstimateLineRecord& line) {
    Add(BillingEstimateAuditRecord{AUDIT_KIND_PREVIOUS, line});
    line.lineStatus = LINE_STATUS_REVISED;
    line.estimatedAmount = Amount();
    Add(BillingEstimateAuditRecord{AUDIT_KIND_REVISED, line});
    Add(EstimateRevisionRecord{
        line.clientCode, line.estimateNumber, line.categoryGroup, line.billingCategory, "000",
        "The client asked for more", "A second layout", line.changedMonth, line.changedDay,
        line.changedYear, line.changedHour, line.changedMinute, line.changedSecond});
  }

  // A closed job has what it was billed at, an open one its time and purchases so far.
  void AddCost(const BillingEstimateLineRecord& line, bool closed) {
    // Packs the figures of one cost type into the overlay of a cost record. The fields around it
    // are filled alike for every type.
    const auto add = [&](std::string_view costType, const auto& figures) {
      Add(JobCostRecord{.clientCode = line.clientCode,
                        .jobNumber = line.jobNumber,
                        .billingCategory = line.billingCategory,
                        .costType = costType,
                        .costStatus = "B",
                        .overlay = RecordText(figures)});
    };
    if (closed) {
      // The hours are the estimated ones, and so empty for a line that is not time.
      add("6", Type6Cost{.type6Amount = Amount(),
                         .type6Hours = line.estimatedHours,
                         .type6Year = line.changedYear,
                         .type6Month = line.changedMonth,
                         .type6Day = line.changedDay});
    } else if (line.howCode == HOW_TIME) {
      add("1", TimeCost{.costYear = line.changedYear,
                        .costMonth = line.changedMonth,
                        .costDay = line.changedDay,
                        .timeHours = Hours(),
                        .timeAmount = Amount()});
    } else {
      add("3", PurchaseCost{.costYear = line.changedYear,
                            .costMonth = line.changedMonth,
                            .costDay = line.changedDay,
                            .purchaseAmount = Amount(),
                            .purchaseMarkup = Hours()});
    }
  }

  DataFiles& files_;
  int clients_;
  std::minstd_rand random_;
};

}  // namespace

void MakeAgency(const std::filesystem::path& folder, int estimates) {
  // Leave waits until the command has ended, so the sample is complete before the store is opened
  // here.
  Operator(folder, {"init", "--sample"}).Leave();
  RecordManager manager(folder);
  const SessionBlock session = StandardSession();
  DataFiles files(manager, session);
  Transaction transaction(manager);
  // 5,000 estimates make 50 clients. A remainder below 100 would be dropped.
  Generator(files, estimates / ESTIMATES_PER_CLIENT).AddEverything();
  transaction.Commit();
}

void CopyAgency(const std::filesystem::path& from, const std::filesystem::path& to) {
  // Files left by an earlier copy would make the copying below fail.
  std::filesystem::remove_all(to);
  // Without the recursive option this takes the files directly in the folder, not those in
  // subfolders.
  std::filesystem::copy(from, to);
  fsync(Descriptor(open((to / RecordManager::STORE_NAME).c_str(), O_RDONLY)).Number());
}

}  // namespace estimating::bench
