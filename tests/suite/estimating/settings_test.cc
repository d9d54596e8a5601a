/*
 * Writes a settings file into a temporary folder, reads it with ReadSettings and checks the
 * session that SessionFor makes of the result. The fixture joins these steps, so a test states
 * only the text of the file and the options that compete with it.
 */
#include "suite/estimating/settings.h"

#include <fstream>
#include <regex>

#include "suite/estimating/open_session.h"
#include "support/station.h"

namespace estimating::command {
namespace {

class SettingsTest : public testing::Test {
 protected:
  SessionBlock SessionWith(const std::string& file, const SettingOptions& options = {}) {
    // The stream closes at the semicolon, before the file is read. Opening it truncates the file,
    // so a test may call this again with other text.
    std::ofstream(folder.Path() / SETTINGS_FILE_NAME) << file;
    return SessionFor(ReadSettings(folder.Path(), options), "001", {});
  }

  TemporaryFolder folder;
};

TEST_F(SettingsTest, TheDefaultFileStatesTheDefaults) {
  SessionBlock expected = StandardSession();
  expected.reportDirectory = folder.Path().native() + "/";
  expected.unlistedItems = {{DATA_FOLDER_ITEM, folder.Path()},
                            {PRINTER_ITEM, folder.Path() / "printer.txt"},
                            {OPTIONS_FOR_ITEM, "KRMENU"}};
  EXPECT_TRUE(SessionWith(DefaultSettingsFile()) == expected);
  // Takes away a "#" only when a small letter follows it directly: "#media = yes" becomes a
  // setting, while "# words" stays a comment.
  const std::string uncommented =
      std::regex_replace(DefaultSettingsFile(), std::regex("\n#([a-z])"), "\n$1");
  EXPECT_THAT(uncommented, HasSubstr("\nmedia = yes"));
  EXPECT_TRUE(SessionWith(uncommented) == expected);
}

TEST_F(SettingsTest, OptionsOverrideTheFile) {
  const SessionBlock session = SessionWith(
      "company = Café, Lee & Co. #2\r\ndate-order=dmy\nmedia = no\nvendors = no\ncampaigns = no\n"
      "printer = spooler\nwide-print-setup = \"\\e(s\\x0F\\\\ \"",
      {{"vendors", "yes"}, {"printer", "out.txt"}});
  const SessionParameters parameters = session.Parameters();
  EXPECT_EQ(parameters.companyName, "Caf\x82, Lee & Co. #2");
  EXPECT_TRUE(parameters.DayFirst());
  EXPECT_EQ(parameters.campaignFlag, '0');
  EXPECT_EQ(parameters.jobTraffickingFlag, '1');
  EXPECT_EQ(session.mediaPresent, 0);
  EXPECT_EQ(session.vendorFilePresent, 1);
  // "\e" gives the escape character, "\x0F" one byte and "\\" a single backslash. The quotes keep
  // the blank at the end.
  EXPECT_EQ(session.widePrintSetup, "\033(s\x0F\\ ");
  // A relative path in an option counts from the current folder, unlike the default "printer.txt",
  // which lies in the data folder.
  EXPECT_EQ(session.UnlistedItem(PRINTER_ITEM), std::filesystem::current_path() / "out.txt");
}

// Editors on some systems begin a file with one.
TEST_F(SettingsTest, AByteOrderMarkIsPassedOver) {
  EXPECT_EQ(SessionWith("\uFEFFcompany = Hart\n").Parameters().companyName, "Hart");
}

TEST_F(SettingsTest, ABadLineIsNamed) {
  for (const std::string line :
       {"colour = red", "media", "media = true", "station = 01", "station = ../",
        "printer =", "date-order = ymd", "company = €", "company = 1234567890123456789012345678901",
        "page-eject = \\", "page-eject = \\x1", "page-eject = \\xZZ", "page-eject = \\x9B"}) {
    EXPECT_THAT([&] { SessionWith("# fine\n" + line); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("estimating.ini, line 2: ")))
        << line;
  }
}

}  // namespace
}  // namespace estimating::command
