/*
 * Checks the printed classification list line by line, page headings and ejects included. A test
 * stores classifications through the fixture, runs the program with a request string, and compares
 * the result with an expected report joined from the small builders below. The request is read by
 * position: two codes of six characters, then a flag in place 13 ("A", codes only) and one in
 * place 14 ("S", screen). The order of the joined pieces is the order on paper, so a changed line
 * in a builder affects several tests at once.
 */
#include "programs/KRGRPLST/classification_list.h"

#include "support/classification_report_fixture.h"

namespace estimating::krgrplst {
namespace {

using testing::ElementsAreArray;

// Only pages after the first begin with an eject; the first one starts on the sheet already in
// place.
ReportLines Heading(int page) {
  return {
      page == 1 ? "<NORMAL>" : "<EJECT><NORMAL>",
      "21DEC87  14:05             CLASSIFICATION CODE LIST                  Page    " +
          std::to_string(page),
      "KQ                             Acme Advertising                               ",
      "",
      "",
      "     Code       Description",
      "     ------     ----------------------------------------",
  };
}

// The widths keep the texts under the heading: 5 blanks and 11 places for the code put the
// description at offset 16, where "Description" stands.
std::string CodeLine(std::string_view code, std::string_view description = "") {
  return Concat("     ", LeftAligned(code, 11), LeftAligned(description, 40));
}

const ReportLines COLUMNS = {
    " ",
    "           Billing Category                 Billing Category",
    "           ------------------------------   ------------------------------",
};
// Two lines follow a classification, but a page break can cut them to one, as the screen test
// shows.
const ReportLines GAP = {" ", " "};
const ReportLines END = {"<NORMAL><EJECT>"};

// Rows `first` to `last` for the fixture's FilledSlots(count).
ReportLines Rows(int count, int first, int last) {
  // A filled entry is 30 characters wide, 3 for the number and 27 for the text, so an unused slot
  // must give 30 blanks. The right column starts half the count further on, rounded up: with 5
  // slots row 1 pairs 501 with 504, and row 3 pairs 503 with blanks.
  const auto entry = [count](int slot) {
    return slot > count ? Blanks(30) : std::to_string(500 + slot) + "  ** Not a billing category";
  };
  ReportLines rows;
  for (int row = first; row <= last; ++row) {
    rows.push_back(Concat(Blanks(11), entry(row), "   ", entry(row + (count + 1) / 2)));
  }
  return rows;
}

using List = ClassificationReportFixture<ClassificationList>;

// Empty slots are skipped and the rest keep their slot order, not code order. Five categories give
// three rows: 300, 120 and 110 on the left, then 100 and 900 on the right with the last place
// blank. A code without a category record is still listed, with a remark instead of a name.
TEST_F(List, CategoriesRunDownTwoColumnsAndWithoutAnyThereAreRulesToFillIn) {
  station.Add(BillingCategoryRecord{.categoryCode = "120", .categoryName = "Odd @!~ name"});
  AddClassification("BROCH", "Brochure",
                    {{2, "300"}, {21, "120"}, {22, "110"}, {41, "100"}, {80, "900"}});
  AddClassification("POSTER", "Poster", {});
  EXPECT_THAT(
      Run("             S"),
      ElementsAreArray(Joined({
          Heading(1),
          {CodeLine("BROCH", "Brochure")},
          COLUMNS,
          {"           300  Photography and retouches   100  Copywriting              ",
           "           120  Odd @!~ name                900  ** Not a billing category",
           "           110  ** Not a billing category                                 "},
          GAP,
          {CodeLine("POSTER", "Poster")},
          COLUMNS,
          ReportLines(10,
                      "            _____________                    _____________                "),
          GAP,
          END,
      })));
}

TEST_F(List, OnPaperAClassificationIsKeptOnOneSheet) {
  AddClassification("A", "", FilledSlots(74));  // to line 51
  const ReportLines first = Joined({Heading(1), {CodeLine("A")}, COLUMNS, Rows(74, 1, 37), GAP});

  // Five categories count as two rows, and just stay on the page; six do not.
  AddClassification("B", "", FilledSlots(5));
  // A takes 4 lines, 37 rows and 2 gap lines. Five and six categories both print three rows, but
  // the space is reckoned as the count halved and rounded down, so five ask for two rows and six
  // for three, which is one too many for this page.
  EXPECT_THAT(Run("A     B       "),
              ElementsAreArray(Joined({first, {CodeLine("B")}, COLUMNS, Rows(5, 1, 3), GAP, END})));

  station.Files().AccessClassificationFile().RemoveAll("B");
  AddClassification("B", "", FilledSlots(6));
  EXPECT_THAT(Run("A     B       "),
              ElementsAreArray(
                  Joined({first, Heading(2), {CodeLine("B")}, COLUMNS, Rows(6, 1, 3), GAP, END})));
}

// Below its heading page 2 holds 4 + 40 lines for C, 2 for the gap and 4 + 1 for D, which makes
// 51. D's second row therefore goes to page 3, where neither the code nor the column titles are
// repeated. On page 1 the 51 lines end with B's last row, so one gap line still follows and the
// other is dropped.
TEST_F(List, OnTheScreenPagesBreakRowByRowAndTheGapEndsWithThePage) {
  AddClassification("A", "", FilledSlots(74));
  AddClassification("B", "", FilledSlots(8));
  AddClassification("C", "", FilledSlots(80));
  AddClassification("D", "", FilledSlots(4));
  EXPECT_THAT(Run("             S"), ElementsAreArray(Joined({
                                         Heading(1),
                                         {CodeLine("A")},
                                         COLUMNS,
                                         Rows(74, 1, 37),
                                         GAP,
                                         {CodeLine("B")},
                                         COLUMNS,
                                         Rows(8, 1, 4),
                                         {" "},
                                         Heading(2),
                                         {CodeLine("C")},
                                         COLUMNS,
                                         Rows(80, 1, 40),
                                         GAP,
                                         {CodeLine("D")},
                                         COLUMNS,
                                         Rows(4, 1, 1),
                                         Heading(3),
                                         Rows(4, 2, 2),
                                         GAP,
                                         END,
                                     })));
}

TEST_F(List, CodesOnlyGives51ToAPage) {
  ReportLines lines;
  // Numbers 10 to 61 make 52 codes, one more than a page takes. The stored category must not show
  // up in the lines.
  for (int number = 10; number < 62; ++number) {
    AddClassification(std::to_string(number), "Leaflet", {{1, "100"}});
    lines.push_back(CodeLine(std::to_string(number), "Leaflet"));
  }
  EXPECT_THAT(Run("            A "),
              ElementsAreArray(Joined({Heading(1),
                                       ReportLines(lines.begin(), lines.end() - 1),
                                       Heading(2),
                                       {lines.back()},
                                       END})));
}

// "BRO" does not pick up BROCH, so a code has to match in full. When the operator stops the run
// before the first classification, the count follows the notice on the same line.
TEST_F(List, SaysSoWhenNothingWasPrinted) {
  AddClassification("BROCH", "Brochure", {});
  EXPECT_EQ(Run("BRO"), Joined({Heading(1), {"     0 RECORDS PRINTED."}, END}));
  EXPECT_EQ(Run("BROCH", "<!Esc>"),
            Joined({Heading(1),
                    {"*****  PRINTING TERMINATED BY THE OPERATOR *****     0 RECORDS PRINTED."},
                    END}));
}

}  // namespace
}  // namespace estimating::krgrplst
