// The life of an estimate, from the menu, with every figure worked out by hand.
#include "support/station.h"
#include "support/stored_numbers.h"
#include "terminal/agency.h"

namespace estimating {
namespace {

constexpr std::string_view HEADER_FORM = "Enter the code of the client";
// After a selection has been printed, the options come back with the help of their first field.
constexpr std::string_view OPTIONS_AGAIN = "Blank for all estimates";

class Tour : public Agency {
 protected:
  // After a day's work, every figure stands as the programs write it.
  void TearDown() override {
    RecordManager manager(data);
    ExpectNumbersInTheirOneForm(manager);
  }

  // Adds an estimate by `entry` and follows the hand-over to the list of its lines.
  testing::AssertionResult OpenEstimate(Step entry, std::string_view handedOver) {
    return Follow({{"o", TOP_MENU},
                   {"<F1>", "The client's number."},
                   entry,
                   {"<F9>", "The client's number."},
                   {"<Esc>", TOP_MENU},
                   {"<Esc>", "Do you want to customize Billing Estimates now ?"},
                   {"<Enter>", handedOver},
                   {"", "Press a key now."},
                   {" ", TOP_MENU},
                   {"<F1><Enter><Enter>", PICK_LIST}});
  }
};

TEST_F(Tour, AClosedJobPricesTheNextEstimate) {
  ASSERT_TRUE(Run("init --sample"));
  ASSERT_TRUE(OpenMenu());

  // Averaged hours go to the nearest quarter, and amounts to whole dollars.
  //   100  10.05 hours: 10.25 at the category's 95.00 (less than a quarter goes up)
  //   120  13.15 hours: 13.25 at the 100.00 agreed with the client
  //   330  4116.08 and the client's 15%
  ASSERT_TRUE(OpenEstimate({"1<Enter>43<Enter><Enter>BROCH<Enter>", "Brochure or catalog"},
                           "CLIENT 0001 ESTIMATE NO. 0009"));
  ASSERT_TRUE(Follow({{"", "100 Account service                          10.25       974.00"},
                      {"", "120 Copywriting                              13.25      1325.00"},
                      {"", "330 Printing         000                                4733.00"}}));

  // The copy takes 16 hours, 275.00 more, and the printing is put out for quotes.
  ASSERT_TRUE(Follow({{"<Down><Down><F2>", "14,063.00"},
                      {"4<Enter>16<Enter>", "RATE= 100.00"},
                      {"<Enter>", "14,338.00"},
                      {"Longer menu<Enter>Twelve more dishes<Enter>", PICK_LIST},
                      {"", "120 Copywriting      004                     16.00      1600.00"},
                      {"<Down><Down><Down><Down><Down><F2><Enter>0<Enter>", " 9,605.00"},
                      {"Out for quotes<F9>", PICK_LIST},
                      {"<Esc>", HEADER_FORM},
                      {"<Esc>", TOP_MENU},
                      {"<Esc>", MAIN_MENU}}));

  // A quote of 4,000.00 for 3,000 copies, and the client's 15%.
  ASSERT_TRUE(Follow({{"v", TOP_MENU},
                      {"<F1>1<Enter>9<Enter>330<Enter><Enter><Enter>BLUE<Enter>", "Blue Heron"},
                      {"<Enter><Enter><Enter>3000<Enter><Enter><Enter><Enter><Enter>4000<Enter>",
                       "Gross Bill       4,600.00"},
                      {"<F9>", "The number of the client."},
                      {"<Esc>", TOP_MENU},
                      {"<Esc>", MAIN_MENU}}));
  ASSERT_TRUE(Run("dump KRVENES"));
  EXPECT_TRUE(office.Shows("00010009330Printing"));

  // The net change is 275.00 - 4,733.00.
  ASSERT_TRUE(
      Follow({{"l", OPTIONS},
              {"<F9>", "0001-0043   Catering brochure                                  9,605.00"},
              {"<Esc>", OPTIONS},
              {"<Esc>", MAIN_MENU},
              {"e", OPTIONS},
              {"1<Enter>9<Enter><Enter><Enter>p", "P sends it to the printer."},
              {"<F9>", OPTIONS_AGAIN},
              {"<Esc>", MAIN_MENU}}));
  EXPECT_THAT(TearOffPaper(), AllOf(HasSubstr("Twelve more dishes"), HasSubstr("Out for quotes"),
                                    HasSubstr("-4,458.00")));

  // The task is due when the job's ticket says.
  ASSERT_TRUE(
      Follow({{"t", OPTIONS},
              {"1<Enter>9<Enter><Enter><Enter><Enter><Enter><Enter><Enter>", "Y adds a task"},
              {"<F9>", OPTIONS_AGAIN},
              {"<Esc>", MAIN_MENU}}));
  EXPECT_THAT(TearOffPaper(),
              HasSubstr("ADDED   0001-0043  120  004   12-18-26   NEW     16    1600"));

  // Billing bills the job and closes it, while the station stays open.
  ASSERT_TRUE(Load("RNMASTER",
                   "clientCode,jobNumber,billingCategory,costType,costStatus,type6Year,type6Month,"
                   "type6Day,type6Hours,type6Amount,type6AlternateAmount\n"
                   "1,43,100,6,B,26,11,20,12.00,1140.00,\n"
                   "1,43,120,6,B,26,11,20,17.00,1700.00,\n"
                   "1,43,330,6,B,26,11,20,,4600.00,4000.00\n"));
  ASSERT_TRUE(Follow({{"d", OPTIONS},
                      {"1<Enter>9<F9>", "$   1,600.00        1,700.00        106%"},
                      {"<Esc>", OPTIONS},
                      {"<Esc>", MAIN_MENU}}));
  ASSERT_TRUE(Load("JOB", "clientCode,jobNumber,jobStatus\n1,43,C\n"));

  // Job 0041 is closed too, and is left for another day.
  ASSERT_TRUE(Follow({{"p", OPTIONS},
                      {"<F9>", LAST_QUESTION},
                      {"y", "*0001-0043  Catering brochure"},
                      {"<Enter>", "  0001-0041"},
                      {"<F9>", MAIN_MENU}}));
  // The last five jobs count once to five times; a purchase counts without its markup.
  //   100  (12.25 + 2 x 9.00 + 3 x 11.25 + 4 x 8.75 + 5 x 12.00) / 15 = 10.60
  //   120  (14.50 + 2 x 12.00 + 3 x 16.50 + 4 x 10.50 + 5 x 17.00) / 15 = 14.33
  //   330  (4217.95 + 2 x 4214.34 + 3 x 4417.49 + 4 x 3693.62 + 5 x 4000.00) / 15 = 4044.91
  EXPECT_THAT(TearOffPaper(), AllOf(HasSubstr("BROCH   100     10.05       954.75    10.60"),
                                    HasSubstr("BROCH   120     13.15      1380.75    14.33"),
                                    HasSubstr("4116.08     0.00      4044.91")));
  for (const char* file : {"KRMASTER", "KRBILEST", "KRAUDIT2", "KRREV", "KRVENES"}) {
    const std::filesystem::path dump = root.Path() / file;
    ASSERT_TRUE(Run(Concat("dump ", file, " > ", ShellWord(dump.native()))));
    EXPECT_THAT(ReadWholeFile(dump), AllOf(HasSubstr("0008"), Not(HasSubstr("0009")))) << file;
  }

  // 10.50 x 95.00, 14.25 x 100.00 and 4044.91 x 1.15; the art direction is priced as before.
  ASSERT_TRUE(OpenEstimate(
      {"1<Enter><Enter><Enter>BROCH<Enter><Enter><Enter><Enter>Spring menu", "Spring menu"},
      "CLIENT 0001 ESTIMATE NO. 0010"));
  EXPECT_TRUE(Follow({{"", "100 Account service                          10.50       998.00"},
                      {"", "120 Copywriting                              14.25      1425.00"},
                      {"", "130 Art direction                            14.75      1696.00"},
                      {"", "330 Printing         000                                4652.00"}}));
}

TEST_F(Tour, ANewAgencyGetsFromAnEmptyFolderToAPricedEstimate) {
  ASSERT_TRUE(Run("init"));
  for (const char* file : {"CLIENT", "EMPLOYEE", "BILLCAT", "RNCONTRL"}) {
    ASSERT_TRUE(Load(file, ReadWholeFile(Concat(SOURCE_FOLDER "/sample/", file, ".csv"))));
  }
  ASSERT_TRUE(OpenMenu());
  ASSERT_TRUE(Follow({{"k", "The control file must be set up"}, {"<Esc>", MAIN_MENU}}));

  // Two groups; the numbers are those that the help calls usual.
  ASSERT_TRUE(Follow(
      {{"i", "Estimating Control Information"},
       {"Time<Enter>100<Enter>199<Enter><Enter>Purchases<Enter>300<Enter>399<Enter><Enter><Enter>",
        "If this PHRASE is blank"},
       {"<Enter>0<Enter>0<Enter>0<Enter>0<Enter><Enter><Enter>10<Enter>",
        "Number of lines per page"},
       {"66<Enter>1<Enter>49<Enter>8<Enter>1<Enter>12<Enter>21<Enter>24<Enter>53<Enter>57<Enter>"
        "Finch<Enter><Enter><Enter><Enter><Enter>ESTIMATE<Enter>For approval<Enter>Valid a month"
        "<Enter>Description<Enter>-----<PgDn>",
        "Estimate total phrase"},
       {"Total<Enter><Enter><Enter><Enter><Enter><Enter><Enter>.25<Enter>y<Enter>i<Enter>",
        "Are you done with this record?"},
       {"<Enter>", ADMINISTRATION_MENU},
       {"e", MAIN_MENU}}));

  // The printing moves to the page of its group by itself.
  ASSERT_TRUE(Follow({{"k", "Press any key to continue."},
                      {" ", TOP_MENU},
                      {"<F1>FLYER<Enter>Handbill<Enter>120<Enter>330<Enter>", ":Purchases"},
                      {"<F9>", "A code of up to six characters"},
                      {"<Esc>", TOP_MENU},
                      {"<Esc>", MAIN_MENU}}));

  ASSERT_TRUE(Follow({{"a", TOP_MENU},
                      {"<F1>FLYER<Enter>", "There  is nothing to pick."},
                      {"<F1>120<Enter>3.4<Enter>340<F9>330<Enter>800<Enter>", "800.00"},
                      {"<F9>", "One of the billing categories"},
                      {"<Esc>", PICK_LIST},
                      {"<Esc>", "The classification whose averages"},
                      {"<Esc>", TOP_MENU},
                      {"<Esc>", MAIN_MENU}}));

  // 3.40 hours: 3.50 at the category's 105.00. The printing: 800.00 and the client's 15%.
  ASSERT_TRUE(OpenEstimate(
      {"1<Enter><Enter><Enter>FLYER<Enter><Enter><Enter><Enter>Opening day", "Opening day"},
      "CLIENT 0001 ESTIMATE NO. 0009"));
  EXPECT_TRUE(Follow({{"", "120 Copywriting                               3.50       368.00"},
                      {"", "330 Printing         000                                 920.00"}}));
}

}  // namespace
}  // namespace estimating
