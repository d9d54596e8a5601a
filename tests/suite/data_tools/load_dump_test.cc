/*
 * Loads text into data files and dumps it back, in the plain form, where a line is a record's
 * bytes, and in the CSV form, where a header names the columns. Loading turns a failed Load into
 * its message, so a test can compare complaints as text, and Dumped gives the file's contents for
 * comparison before and after. Both work on the one station of the test, so records stay from one
 * load to the next unless the options ask for a replacement. Most tests are tables of cases: a
 * refused load must leave the file as it was, and an accepted one must give the exact bytes
 * expected.
 */
#include <fstream>
#include <sstream>

#include "base/code_page.h"
#include "suite/data_tools/dump.h"
#include "suite/data_tools/load.h"
#include "support/station.h"

namespace estimating::data_tools {
namespace {

using enum TextForm;

class LoadAndDump : public testing::Test {
 protected:
  // The complaint, if there is one.
  std::string Loading(std::string_view file, const std::string& text, LoadOptions options = {CSV}) {
    std::istringstream input(text);
    try {
      Load(station.Files().Manager(), DescriptionOf(file), input, "in", options);
    } catch (const std::runtime_error& failure) {
      // Just std::runtime_error counts as a complaint about the input. Another kind of exception
      // passes through and fails the test.
      return failure.what();
    }
    return "";
  }

  // Gives one line for each record, in key order and ending in a newline; an empty file gives an
  // empty string.
  std::string Dumped(std::string_view file, TextForm form = PLAIN) {
    std::ostringstream output;
    Dump(station.Files().Manager(), DescriptionOf(file), form, output);
    return output.str();
  }

  Station station;
};

TEST_F(LoadAndDump, PlainLinesArePaddedAndComeBackInKeyOrder) {
  // The input mixes a CRLF ending, an empty line, a repeated record and a last line without a
  // newline. The é is two bytes in UTF-8 but one in the record, so 0002é takes five of the eight
  // places and gets three blanks.
  EXPECT_EQ(Loading("KRPICK", "0002é\r\n\n00010007\n0002é", {PLAIN}), "");
  EXPECT_EQ(Dumped("KRPICK"), "00010007\n0002é   \n");
  // Replacing drops the records that the input does not name: 00010007 and 0002é are gone
  // afterwards. The form is left at its default, which takes the text as a plain line.
  EXPECT_EQ(Loading("KRPICK", "0003", {.replace = true}), "");
  EXPECT_EQ(Dumped("KRPICK"), "0003    \n");
}

TEST_F(LoadAndDump, EveryByteSurvivesThePlainForm) {
  std::string bytes;
  // The counter is an int because an unsigned char would wrap from 0 to 255 and the loop would
  // never end.
  for (int code = 255; code >= 0; --code) bytes += static_cast<char>(code);
  const auto classification = RecordFrom<ClassificationRecord>(bytes);
  station.Add(classification);
  // The old record is dropped by the replacement, so the one compared below can only have come
  // from the dumped text.
  EXPECT_EQ(Loading("KRCLASS", Dumped("KRCLASS"), {.replace = true}), "");
  EXPECT_EQ(RecordText(station.All<ClassificationRecord>().at(0)), RecordText(classification));
}

// Returns a string of its own, since the records passed in are often temporaries that end with the
// statement.
template <class Record>
std::string Line(const Record& record) {
  return std::string(RecordText(record));
}

// A plain line is a record's bytes, and each field that holds a number is judged as a CSV value
// is: blank, or a number that the field holds exactly, wherever it stands in the field, with no
// more decimals than the field carries. A field of an overlay counts only in a record of its kind.
TEST_F(LoadAndDump, APlainLineHoldsInItsNumberFieldsOnlyNumbersThatTheyCarry) {
  // Complaints count array places from 1, the code from 0: quantities[1] is reported as quantity2,
  // vendors[2].amounts[4] as vendor3Amount5, and keyDefinitions[2] as number 3.
  VendorEstimateRecord quantityOfAHalf{.clientCode = "0001"};
  quantityOfAHalf.quantities[1] = "2.5";
  VendorEstimateRecord amountOfAFraction{.clientCode = "0001"};
  amountOfAFraction.vendors[2].amounts[4] = "1.005";
  FileDictionaryRecord segmentOfAHalf{.dataFileName = "KRPICK", .keyDefinitions = {"1", "1"}};
  segmentOfAHalf.keyDefinitions[2] = "8.5";
  // The overlay is passed as another record's bytes, whatever the kind says, so a case can put
  // rates into a record of kind 3 or 2 and see whether they are judged as numbers.
  const auto category = [](const char* kind, const auto& overlay) {
    return Line(BillingCategoryRecord{
        .categoryCode = "100", .categoryKind = kind, .overlay = RecordText(overlay)});
  };
  // The same for costs: a type6Hours of 1.234 is refused under type 6 and taken under type 4,
  // where those bytes are not read as that field.
  const auto cost = [](const char* type, const Type6Cost& overlay) {
    return Line(JobCostRecord{.clientCode = "0001",
                              .jobNumber = "0002",
                              .billingCategory = "100",
                              .costType = type,
                              .overlay = RecordText(overlay)});
  };

  const struct {
    const char* file;
    std::string line;
    const char* complaint;  // none when the line is taken as it stands
  } cases[] = {
      {"KWICK", Line(JobTicketRecord{.clientCode = "0001", .budgetAmount = "  12.345"}),
       "budgetAmount \"12.345\" has more than 2 decimals"},
      {"KWICK", Line(JobTicketRecord{.clientCode = "0001", .budgetAmount = "ABCDEFGH"}),
       "budgetAmount \"ABCDEFGH\" is not a number"},
      {"KWICK", Line(JobTicketRecord{.clientCode = "0001", .budgetAmount = "  12.3.4"}),
       "budgetAmount \"12.3.4\" is not a number"},
      {"KWICK", Line(JobTicketRecord{.clientCode = "0001", .budgetAmount = "150000.0"}), nullptr},
      {"KRBILEST",
       Line(BillingEstimateLineRecord{.clientCode = "0001", .estimatedHours = "12.345"}),
       "estimatedHours \"12.345\" has more than 2 decimals"},
      // The programs would read it as 12.
      {"KRBILEST", Line(BillingEstimateLineRecord{.clientCode = "0001", .estimatedHours = "1 2"}),
       "estimatedHours \"1 2\" is not a number"},
      {"KRBILEST",
       Line(BillingEstimateLineRecord{.clientCode = "0001", .estimatedAmount = "1O0.00"}),
       "estimatedAmount \"1O0.00\" is not a number"},
      {"KRBILEST", Line(BillingEstimateLineRecord{.clientCode = "0001", .estimatedHours = "-4.25"}),
       nullptr},
      {"KRAUDIT2",
       Line(BillingEstimateAuditRecord{.auditAction = "T", .line = {.estimatedAmount = "+5"}}),
       "estimatedAmount \"+5\" is not a number"},
      {"KRAVERGE", Line(EstimateAverageRecord{.classificationCode = "BROCH", .lowAmount = "1.2.3"}),
       "lowAmount \"1.2.3\" is not a number"},
      {"KRHIST", Line(EstimateHistoryRecord{.classificationCode = "BROCH", .amount = "-"}),
       "amount \"-\" is not a number"},
      {"KRMASTER", Line(EstimateMasterRecord{.clientCode = "0001", .markupPercent = "15.125"}),
       "markupPercent \"15.125\" has more than 2 decimals"},
      {"KRCONTRL", Line(EstimatingControlRecord{.averageTimeRounding = "0.25"}), nullptr},
      {"KRVENES", Line(quantityOfAHalf), "quantity2 \"2.5\" is not a whole number"},
      {"KRVENES", Line(amountOfAFraction), "vendor3Amount5 \"1.005\" has more than 2 decimals"},
      {"KWMASTER", Line(JobTaskRecord{.clientCode = "0001", .hours = "12.5"}),
       "hours \"12.5\" is not a whole number"},
      {"VXIDX", Line(segmentOfAHalf), "keyDefinitions number 3 \"8.5\" is not a whole number"},
      {"RNTAX", Line(TaxTableRecord{.taxCode = "A", .percent = "8.875"}), nullptr},
      {"RNTAX", Line(TaxTableRecord{.taxCode = "A", .percent = "8.8.75"}),
       "percent \"8.8.75\" is not a number"},
      {"BILLCAT", category("1", CategoryRates{.categoryRate2 = "9O"}),
       "categoryRate2 \"9O\" is not a number"},
      {"BILLCAT", category("3", CategoryMarkup{.categoryMarkupRate = "15.005"}),
       "categoryMarkupRate \"15.005\" has more than 2 decimals"},
      // What kind 1 holds as rates, kind 3 holds partly as bytes of its own, and kind 2 all of it.
      {"BILLCAT", category("3", CategoryRates{.categoryRate2 = "ABCDEF"}), nullptr},
      {"BILLCAT", category("2", CategoryRates{.categoryRate1 = "ABCDEF"}), nullptr},
      {"RNMASTER", cost("6", Type6Cost{.type6Hours = "1.234"}),
       "type6Hours \"1.234\" has more than 2 decimals"},
      {"RNMASTER", cost("4", Type6Cost{.type6Hours = "1.234"}), nullptr},
  };
  for (const auto& [file, line, complaint] : cases) {
    // The station is shared by the cases, so the file may still hold the record of an earlier
    // case. That makes the later comparison count: a refused load must not have emptied it.
    const std::string before = Dumped(file);
    // Replacing leaves a single record after a load that succeeds, so the whole dump can be
    // compared with the one line.
    const std::string loaded = Loading(file, line, {PLAIN, true});
    if (complaint) {
      EXPECT_EQ(loaded, Concat("in, line 1: ", complaint, ". Nothing was loaded.")) << file;
      EXPECT_EQ(Dumped(file), before) << file;
    } else {
      // The complaint is empty on success. The dump is in UTF-8 while the line holds the record's
      // own bytes, hence the conversion in the next check.
      EXPECT_EQ(loaded, "") << file << ": " << line;
      EXPECT_EQ(Dumped(file), ToUtf8(line) + "\n") << file;
    }
  }
}

// Some readers take a number field by its text, as the history takes billed hours only where the
// last six places are not blank. So a number stands in one form, the one that the programs write,
// wherever it stood in a plain line.
TEST_F(LoadAndDump, APlainLinesNumbersAreStoredAsTheProgramsWriteThem) {
  // `line` with `text` in place at `offset`.
  const auto placed = [](std::string line, size_t offset, std::string_view text) {
    return line.replace(offset, text.size(), text);
  };
  const std::string ticket = Line(JobTicketRecord{.clientCode = "0001", .jobNumber = "0002"});
  // Offsets come from the record's own layout, so a case stays on its field when fields before it
  // change in width.
  const size_t budget = offsetof(JobTicketRecord, budgetAmount);
  const std::string cost = Line(JobCostRecord{
      .clientCode = "0001", .jobNumber = "0042", .billingCategory = "100", .costType = "6"});
  // The type 6 fields lie over the bytes of `overlay`, so the offset within Type6Cost is counted
  // from where the overlay begins.
  const size_t hours = offsetof(JobCostRecord, overlay) + offsetof(Type6Cost, type6Hours);
  const std::string line = Line(BillingEstimateLineRecord{
      .clientCode = "0003", .estimateNumber = "0005", .billingCategory = "110"});
  const size_t lineHours = offsetof(BillingEstimateLineRecord, estimatedHours);
  const size_t lineAmount = offsetof(BillingEstimateLineRecord, estimatedAmount);
  const std::string task = Line(JobTaskRecord{.clientCode = "0001"});
  const size_t taskHours = offsetof(JobTaskRecord, hours);
  const std::string tax = Line(TaxTableRecord{.taxCode = "A"});
  // The rate has six places. 8.8750 drops its last zero and becomes 8.875 with a blank in front,
  // while 0.12345 would need seven places and is held as .12345.
  const size_t percent = offsetof(TaxTableRecord, percent);
  const std::string dictionary = Line(FileDictionaryRecord{.dataFileName = "KRPICK"});
  // Each key definition has four places, so the eight bytes \"1      8\" are two numbers, 1 and 8,
  // and each is moved to the right end of its own four.
  const size_t segments = offsetof(FileDictionaryRecord, keyDefinitions);
  const std::string category =
      Line(BillingCategoryRecord{.categoryCode = "100", .categoryKind = "2"});
  const size_t overlay = offsetof(BillingCategoryRecord, overlay);

  const struct {
    const char* file;
    std::string line, stored;
  } cases[] = {
      {"KWICK", placed(ticket, budget, "12.0    "), placed(ticket, budget, "   12.00")},
      {"KWICK", placed(ticket, budget, "  12.500"), placed(ticket, budget, "   12.50")},
      {"KWICK", placed(ticket, budget, " 0012.5 "), placed(ticket, budget, "   12.50")},
      {"RNMASTER", placed(cost, hours, "11      "), placed(cost, hours, "   11.00")},
      {"KRBILEST", placed(placed(line, lineHours, "4.75  "), lineAmount, "523        "),
       placed(placed(line, lineHours, "  4.75"), lineAmount, "     523.00")},
      {"KWMASTER", placed(task, taskHours, "12.0"), placed(task, taskHours, "  12")},
      // A rate keeps its further decimals, and where nothing else fits, gives up its leading zero.
      {"RNTAX", placed(tax, percent, "8.8750"), placed(tax, percent, " 8.875")},
      {"RNTAX", placed(tax, percent, ".12345"), placed(tax, percent, ".12345")},
      {"RNTAX", placed(tax, percent, "-.5   "), placed(tax, percent, " -0.50")},
      {"VXIDX", placed(dictionary, segments, "1      8"), placed(dictionary, segments, "   1   8")},
      // Written as the programs write it, a line is stored byte for byte; so are bytes of another
      // kind than the numbers that they would hold in a record of their own kind.
      {"KWICK", placed(ticket, budget, "150000.0"), placed(ticket, budget, "150000.0")},
      {"BILLCAT", placed(category, overlay, "  1 2 "), placed(category, overlay, "  1 2 ")},
  };
  for (const auto& [file, line, stored] : cases) {
    // With replacement, the earlier cases on the same file leave nothing behind that could show up
    // in the dump.
    EXPECT_EQ(Loading(file, line, {PLAIN, true}), "") << file << ": " << line;
    EXPECT_EQ(Dumped(file), ToUtf8(stored) + "\n") << file;
  }
  // A record that is there already is replaced in the same form.
  EXPECT_EQ(Loading("KWICK", placed(ticket, budget, "7       "), {PLAIN}), "");
  // This load does not ask for replacement, and the record from the loop has the same key, 0001
  // and 0002. One line in the dump shows that it was overwritten and not added to.
  EXPECT_EQ(Dumped("KWICK"), placed(ticket, budget, "    7.00") + "\n");
}

TEST_F(LoadAndDump, AUniqueKeyIsReplacedAndADuplicateOneAdded) {
  Loading("KRCONTRL", "first\nsecond\n", {PLAIN});
  // The two lines differ from their first byte, yet the second takes the place of the first: the
  // file's key is empty, so it can hold just one record.
  EXPECT_EQ(TrimRight(RecordText(station.Stored<EstimatingControlRecord>())), "second");
  Loading("KRREV", "0001\n0001\n", {PLAIN});
  // Here equal keys are allowed, so the same line given twice makes two records.
  EXPECT_THAT(station.All<EstimateRevisionRecord>(), SizeIs(2));
}

TEST_F(LoadAndDump, CsvValuesAreStoredAsTheFormsWouldStoreThem) {
  // The images show what a form would do to the values: p1 becomes P1, client a7 becomes 00A7 and
  // employee 4 becomes 004, while 00 stays as typed. The first case also has a byte order mark,
  // doubled quotes and a row of empty values, which adds no record. In the last, the X comes from
  // the new record itself, as the CSV gives no value for it.
  const struct {
    const char *file, *csv, *image;
  } cases[] = {
      {"VXVENDOR", "\xEF\xBB\xBFvendorName,vendorCode\r\n\"Café \"\"A\"\", Inc\", p1\r\n,\r\n",
       "P1  Café \"A\", Inc"},
      {"RNRATES", "rate1,rateKeyType,clientCode,employeeCode,rate2\n85,1,a7,4,123.5",
       "100A7    004          85.00123.50"},
      {"RNTAX", "taxCode,percent,codeLetters\nb,8.875, a",
       "B                                 8.875 A"},
      {"KWMASTER", "clientCode,jobNumber,taskCode,dueDay,employeeCode,hours\n1,2,3,4,00,7",
       "00010002003  04     00                             7"},
      {"KWCTL", "defaultTaskStatus\nnew",
       "                     NEW                               X"},
  };
  for (const auto& [file, csv, image] : cases) {
    EXPECT_EQ(Loading(file, csv), "");
    const std::string plain = Dumped(file);
    // The final newline is cut off before the trim, and the blanks that fill the record's end go
    // with the trim, so the images can stop at their last character.
    EXPECT_EQ(TrimRight(plain.substr(0, plain.size() - 1)), image);
    // The CSV dump is loaded over an emptied file, so equal plain dumps mean that the CSV form
    // carried the whole record.
    EXPECT_EQ(Loading(file, Dumped(file, CSV), {CSV, true}), "");
    EXPECT_EQ(Dumped(file), plain);
  }
}

TEST_F(LoadAndDump, CsvChangesOnlyTheColumnsGiven) {
  // The description and field43 are set so that there is something to lose: the row for job 42
  // names neither, and both must survive it.
  JobRecord job{
      .clientCode = "0001", .jobNumber = "0042", .jobDescription = "Menu", .field43 = "B"};
  station.Add(job);
  EXPECT_EQ(Loading("JOB", "clientCode,jobNumber,jobStatus\n1,42,c\n1,43,i\n"), "");
  job.jobStatus = "C";
  EXPECT_EQ(RecordText(station.Stored<JobRecord>("00010042")), RecordText(job));
  // Job 43 did not exist before, so the columns that its row leaves out start out blank.
  EXPECT_EQ(station.Stored<JobRecord>("00010043").jobDescription, "");
}

TEST_F(LoadAndDump, AnOverlaysColumnsBelongToRowsOfItsKind) {
  EXPECT_EQ(
      Loading("BILLCAT",
              "categoryRate1,categoryMarkupRate,categoryKind,categoryCode\n90,,1,100\n,15,3,300\n"
              ",,2,500\n"),
      "");
  // A row that changes a record takes its kind from the record.
  EXPECT_EQ(Loading("BILLCAT", "categoryCode,categoryRate2,categoryMarkupRate\n100,95,\n300,,16"),
            "");
  // The dump has its own column order, whatever order was loaded. Here the rates stood before the
  // kind in the input, so the kind must be found before the overlay's values are placed. Columns
  // of another kind are dumped empty.
  EXPECT_EQ(Dumped("BILLCAT", CSV),
            "categoryCode,categoryName,categoryTaxFlags,categoryKind,categoryRate1,categoryRate2,"
            "categoryRate3,categoryMarkupRate,markupTaxFlags\r\n"
            "100,,,1,90.00,95.00,,,\r\n300,,,3,,,,16.00,\r\n500,,,2,,,,,\r\n");

  EXPECT_EQ(
      Loading(
          "RNMASTER",
          "clientCode,jobNumber,billingCategory,costType,costDay,purchaseMarkup,type6SecondHours\n1,1,300,3,9,-5,\n1,1,300,6,,,1234567.5\n"),
      "");
  // The two rows share client, job and category, and the cost type orders them: type 3 comes
  // first, type 6 second.
  const std::vector<JobCostRecord> costs = station.All<JobCostRecord>();
  EXPECT_EQ(costs.at(0).Purchase().costDay, "09");
  EXPECT_EQ(costs.at(0).Purchase().purchaseMarkup.Value(), -5);
  // The whole overlay is trimmed and compared, so the second hours must be the sole bytes in it:
  // the empty day and markup of that row wrote nothing there.
  EXPECT_EQ(Trim(costs.at(1).overlay), "1234567.5");
}

// A number is taken when it can be held exactly, leaving out places that are zeros where they do
// not fit, and refused when it cannot: it is never rounded.
TEST_F(LoadAndDump, ANumberIsStoredExactlyOrRefused) {
  const std::string cost = "clientCode,jobNumber,billingCategory,costType,";
  // The last column is the number as stored or the start of the complaint. With eight places,
  // 150000 loses one zero decimal and 99999999.00 both. With six, 1234.50 becomes 1234.5, but
  // 1234.56 would lose a digit that counts and is refused as too wide.
  const struct {
    const char* file;
    std::string csv;
    const char* storedOrComplaint;
  } cases[] = {
      {"KWICK", "clientCode,jobNumber,budgetAmount\n1,2,150000", "150000.0"},
      {"KWICK", "clientCode,jobNumber,budgetAmount\n1,2,99999999.00", "99999999"},
      {"RNMASTER", cost + "type6Amount\n1,2,100,6,10000000", "10000000.0"},
      {"RNMASTER", cost + "timeHours\n1,2,100,1,1234.50", "1234.5"},
      {"KWMASTER", "clientCode,jobNumber,taskCode,hours\n1,2,3,12.0", "12"},
      {"RNTAX", "taxCode,percent\nA,0.12345", ".12345"},
      {"EMPLOYEE", "employeeCode,rate1\n1,115.125", "rate1 \"115.125\" has more than 2 decimals"},
      {"RNMASTER", cost + "timeAmount\n1,2,100,1,1.234",
       "timeAmount \"1.234\" has more than 2 decimals"},
      {"RNMASTER", cost + "timeHours\n1,2,100,1,12.345",
       "timeHours \"12.345\" has more than 2 decimals"},
      {"RNMASTER", cost + "timeHours\n1,2,100,1,1234.56", "timeHours \"1234.56\" is too wide"},
      {"KWICK", "clientCode,jobNumber,budgetAmount\n1,2,150000.01",
       "budgetAmount \"150000.01\" is too wide"},
      {"KWMASTER", "clientCode,jobNumber,taskCode,hours\n1,2,3,12.5",
       "hours \"12.5\" is not a whole number"},
      // A column of text may hold numbers, which are judged as in a plain line.
      {"VXIDX", "dataFileName,keyDefinitions\nX,   1   1 8.5",
       "keyDefinitions number 3 \"8.5\" is not a whole number"},
  };
  for (const auto& [file, csv, storedOrComplaint] : cases) {
    const std::string before = Dumped(file);
    const std::string complaint = Loading(file, csv, {CSV, true});
    // The outcome picks the check, but a wrong outcome still fails: a complaint does not begin
    // with a bare number, and a stored record does not contain the complaint's text.
    if (complaint.empty()) {
      // The blanks on both sides keep a 12 from being found inside a longer number such as 12.00.
      EXPECT_THAT(Dumped(file), HasSubstr(Concat(" ", storedOrComplaint, " "))) << csv;
    } else {
      EXPECT_THAT(complaint, StartsWith(Concat("in, line 2: ", storedOrComplaint))) << csv;
      // The load asked for replacement, so this also shows that the old records are not cleared
      // before the input has been judged.
      EXPECT_EQ(Dumped(file), before) << csv;
    }
  }
}

// Each kind reads the bytes after the kind its own way: a time rate of one is a markup of
// another.
TEST_F(LoadAndDump, ARecordGivenAnotherKindStartsTheNewKindBlank) {
  // Fills the three rates, so that bytes left over after a change of kind would have something to
  // show.
  const std::string rates =
      "categoryCode,categoryKind,categoryRate1,categoryRate2,categoryRate3\n350,1,95.00,110.00,80.00";
  const std::string cost = "clientCode,jobNumber,billingCategory,costType,";
  // `before` is loaded into an emptied file, `row` is loaded on top of it, and `after` is the CSV
  // dump that must result, without its header.
  const struct {
    const char* file;
    std::string before, row, after;
  } cases[] = {
      {"BILLCAT", rates, "categoryCode,categoryKind\n350,3", "350,,,3,,,,,"},
      {"BILLCAT", rates, "categoryCode,categoryKind,markupTaxFlags\n350,3,Y", "350,,,3,,,,,Y"},
      {"BILLCAT", rates, "categoryCode,categoryKind\n350,2", "350,,,2,,,,,"},
      {"BILLCAT",
       "categoryCode,categoryName,categoryTaxFlags,categoryKind,categoryMarkupRate,markupTaxFlags\n"
       "350,Art,Y,3,15.00,NY",
       "categoryCode,categoryKind,categoryRate2\n350,1,110", "350,Art,Y,1,,110.00,,,"},
      // A row that keeps the kind, or leaves it out, changes only the columns that it names.
      {"BILLCAT", rates, "categoryCode,categoryKind,categoryRate2\n350,1,120",
       "350,,,1,95.00,120.00,80.00,,"},
      {"BILLCAT", rates, "categoryCode,categoryRate3\n350,85", "350,,,1,95.00,110.00,85.00,,"},
      // The type is part of a cost's key: a row of another type is another cost.
      {"RNMASTER", cost + "purchaseAmount,purchaseMarkup\n1,7,300,3,1000.00,95.00",
       cost + "timeAmount\n1,7,300,1,",
       "0001,0007,300,1,,,,,,,,,,,,,,,,,\r\n0001,0007,300,3,,,,,,,,1000.00,95.00,,,,,,,,"},
  };
  for (const auto& [file, before, row, after] : cases) {
    EXPECT_EQ(Loading(file, before, {CSV, true}), "");
    // No replacement here: the row has to meet the record already stored, or there would be no
    // kind to change.
    EXPECT_EQ(Loading(file, row), "");
    const std::string csv = Dumped(file, CSV);
    // Cuts the header off at the first newline, which leaves the rows with their CRLF endings. For
    // the cost of another type, two rows must remain.
    EXPECT_EQ(csv.substr(csv.find('\n') + 1), after + "\r\n") << row;
    // No byte of the old kind hides where no column shows it.
    const std::string plain = Dumped(file);
    // The CSV carries just what the columns show, so the record built from it in an emptied file
    // has no leftovers. If the plain dump then differs, the changed record held bytes that no
    // column showed.
    EXPECT_EQ(Loading(file, csv, {CSV, true}), "");
    EXPECT_EQ(Dumped(file), plain) << row;
  }
}

TEST_F(LoadAndDump, AValueThatTheRowsKindHasNoPlaceForIsRefused) {
  // The last case needs this record: its row names no kind, so the kind 3 stored here decides that
  // categoryRate2 has no place.
  station.Add(BillingCategoryRecord{.categoryCode = "300", .categoryKind = "3"});
  const std::string before = Dumped("BILLCAT");
  const std::string cost = "clientCode,jobNumber,billingCategory,costType,";
  // A blank kind has no place for overlay values either: the first cost gives an empty type, and
  // category 400 is new and names no kind.
  const struct {
    const char* file;
    std::string csv;
    const char* complaint;
  } cases[] = {
      {"RNMASTER", cost + "type6Amount,type6Hours\n1,77,100,,250.00,2.5",
       "line 2: type6Amount \"250.00\" belongs only to costType 6"},
      {"RNMASTER", cost + "timeHours\n1,77,100,1,2\n1,77,100,4,2",
       "line 3: timeHours \"2\" belongs only to costType 1"},
      {"RNMASTER", cost + "costYear\n1,77,100,6,26",
       "line 2: costYear \"26\" belongs only to costType 1, 2 or 3"},
      {"BILLCAT", "categoryCode,categoryKind,categoryRate1\n100,3,90",
       "line 2: categoryRate1 \"90\" belongs only to categoryKind 1"},
      {"BILLCAT", "categoryCode,markupTaxFlags\n400,Y",
       "line 2: markupTaxFlags \"Y\" belongs only to categoryKind 3"},
      {"BILLCAT", "categoryCode,categoryRate2\n300,95",
       "line 2: categoryRate2 \"95\" belongs only to categoryKind 1"},
  };
  for (const auto& [file, csv, complaint] : cases) {
    EXPECT_THAT(Loading(file, csv), StartsWith(Concat("in, ", complaint))) << csv;
  }
  EXPECT_EQ(Dumped("BILLCAT"), before);
  EXPECT_EQ(Dumped("RNMASTER"), "");
}

TEST_F(LoadAndDump, BadInputNamesItsLineAndChangesNothing) {
  // A stored record to be lost: most loads below ask for replacement, and the last check expects
  // the record to be there still.
  station.Add(ClientRecord{.clientCode = "0009"});
  const std::string before = Dumped("CLIENT");
  const std::string good = "clientCode,markupPercent,nextJobNumber\n1,15,1\n";
  // The order of the checks matters for some cases: 15.0000000000000000001 is refused for its
  // decimals as written, so it must not be rounded to 15 before it is judged.
  const std::pair<std::string, const char*> cases[] = {
      {"", "line 1: there is no header"},
      {"clientCode,colour", "line 1: there is no column \"colour\""},
      {"clientCode,clientCode", "line 1: the column clientCode is given twice"},
      {"clientName\nAcme", "line 1: the key column clientCode is missing"},
      {good + "2,15", "line 3: the row has 2 values, the header 3"},
      {good + "2", "line 3: the row has 1 value, the header 3"},
      {good + "\n€,15,1",
       "line 4: clientCode holds the character U+20AC, which is outside code page 437"},
      {good + "2,15,1\xF0\x9F\x98\x80",
       "line 3: nextJobNumber holds the character U+1F600, which is outside"},
      {good + "2,1\t5,1", "line 3: markupPercent holds a control character (U+0009)"},
      {good + "2,15,\xC2\x9B", "line 3: nextJobNumber holds a control character (U+009B)"},
      {good + "2,15\xC3,1", "line 3: markupPercent is not UTF-8"},
      {"clientCode,\x1B[2J", "line 1: the name of column 2 holds a control character (U+001B)"},
      {good + "12345,15,1", "line 3: clientCode \"12345\" is too wide"},
      {good + "2,999999.5,1", "line 3: markupPercent \"999999.5\" is too wide"},
      {good + "2,1234.56,1", "line 3: markupPercent \"1234.56\" is too wide"},
      {good + "2,15.125,1", "line 3: markupPercent \"15.125\" has more than 2 decimals"},
      {good + "2,15.0000000000000000001,1", "line 3: markupPercent \"15.0000000000000000001\" has"},
      {good + "2," + std::string(60, '9') + ",1", "line 3: markupPercent \"9999"},
      {good + "2,\"1,5\",1", "line 3: markupPercent \"1,5\" is not a number"},
      {good + "2,15,4a", "line 3: nextJobNumber \"4a\" is not a number"},
      {good + "\"2\n\",15,1", "line 3: a quoted value does not end"},
      {good + "\"2\"x,15,1", "line 3: text follows a closing quote"},
  };
  for (const auto& [csv, complaint] : cases) {
    // Just the start is compared, so a case may leave out the end of a long message, as the one
    // with sixty nines does.
    EXPECT_THAT(Loading("CLIENT", csv, {CSV, true}), StartsWith(Concat("in, ", complaint)));
  }
  EXPECT_THAT(Loading("CLIENT", "0001\n" + std::string(303, 'x'), {PLAIN}),
              StartsWith("in, line 2: the line is longer"));
  // The literal is split because a hexadecimal escape takes in all the hex digits that follow:
  // written in one piece, \\x7F2 would be read as a single character.
  EXPECT_THAT(Loading("CLIENT",
                      "0001\n00\x7F"
                      "2",
                      {PLAIN}),
              StartsWith("in, line 2: column 3 holds a control character (U+007F)"));
  EXPECT_THAT(Loading("CLIENT", "0001\n0€02", {PLAIN}),
              StartsWith("in, line 2: column 2 holds the character U+20AC, which is outside"));
  EXPECT_THAT(Loading("KRMASTER", "clientCode"), HasSubstr("no CSV form"));
  // A folder is tried as well as an absent file because on Linux a stream can open a folder and
  // fail only when it reads. Without a check of the reading, this would pass for an empty input,
  // and replacement would empty the file.
  for (const std::filesystem::path& unreadable : {station.Folder(), station.Folder() / "absent"}) {
    EXPECT_THROW(
        Load(station.Files().Manager(), DescriptionOf("CLIENT"), unreadable, {PLAIN, true}),
        std::runtime_error);
  }
  // Covers the whole test at once: neither the valid first rows nor the requests for replacement
  // have changed the file.
  EXPECT_EQ(Dumped("CLIENT"), before);
}

// However long a value is, a message quotes its start and says how long it is.
TEST_F(LoadAndDump, AnErrorQuotesOnlyTheStartOfALongValue) {
  const std::string name(200000, 'A');
  // The quote is the first 40 characters, three dots and the full length, so a message stays short
  // for a value of 200000.
  const std::string quoted = Concat("\"", std::string(40, 'A'), "...\" (200000 characters)");
  EXPECT_EQ(Loading("VXVENDOR", "vendorCode,vendorName\nP1," + name),
            Concat("in, line 2: vendorName ", quoted,
                   " is too wide for a field of 25. Nothing was loaded."));
  // A column name is input too, so the header's complaint has to shorten it in the same way.
  EXPECT_EQ(Loading("VXVENDOR", "vendorCode," + name),
            Concat("in, line 1: there is no column ", quoted, ". Nothing was loaded."));
  EXPECT_THAT(Loading("EMPLOYEE", "employeeCode,rate1\n1," + name),
              StartsWith(Concat("in, line 2: rate1 ", quoted, " is not a number")));
  // Digits alone pass as a number, so this value reaches the check of the width, where the A's
  // above were stopped earlier.
  EXPECT_THAT(
      Loading("EMPLOYEE", "employeeCode,rate1\n1," + std::string(200000, '9')),
      testing::EndsWith("(200000 characters) is too wide for a field of 6. Nothing was loaded."));
  // A value that fits a message is quoted whole.
  EXPECT_THAT(Loading("VXVENDOR", "vendorCode,vendorName\nP1," + name.substr(0, 48)),
              HasSubstr(Concat("vendorName \"", name.substr(0, 48), "\" is too wide")));
}

TEST_F(LoadAndDump, AFullDiskFailsTheDump) {
  // On Linux, writing to /dev/full fails as on a disk without space. The stream buffers its
  // output, so the error may appear only when the buffer is flushed, and Dump has to look at the
  // stream after that to notice it.
  std::ofstream full("/dev/full");
  EXPECT_THROW(Dump(station.Files().Manager(), DescriptionOf("VXIDX"), PLAIN, full),
               std::runtime_error);
}

}  // namespace
}  // namespace estimating::data_tools
