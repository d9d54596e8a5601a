/*
 * Reads, checks and explains the settings, all from the one table DECLARATIONS. Each entry has a
 * setter that checks a text and stores it in Settings. ReadSettings sends the defaults, then the
 * lines of the settings file, then the typed options through these setters, so that the later
 * source wins. A setter states only the rule that was broken, and Apply adds where the bad value
 * stood. DefaultSettingsFile writes the same table out as a file of comments.
 */
#include "suite/estimating/settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <stdexcept>

#include "base/code_page.h"
#include "frame/session.h"
#include "platform/printer.h"

namespace estimating::command {
namespace {

using Path = std::filesystem::path;

// The rule is the end of a sentence that Apply begins with the place and the name, as in
// "--date-order must be mdy or dmy."
void Require(bool condition, const char* rule) {
  if (!condition) throw std::invalid_argument(rule);
}

void SetStation(Settings& settings, const std::string& value, const Path&) {
  // Takes an unsigned char because std::isalnum is undefined for negative values, which a plain
  // char may have.
  const auto isLetterOrDigit = [](unsigned char c) { return std::isalnum(c) != 0; };
  // An empty value is allowed and leaves the choice of a station to the start of the session.
  Require(value.empty() || (value.size() == 3 && std::ranges::all_of(value, isLetterOrDigit)),
          "must be three letters or digits");
  settings.station = value;
}

void SetCompany(Settings& settings, const std::string& value, const Path&) {
  // Converted before it is measured, so that the limit counts characters as the programs store
  // them. An é takes two bytes in UTF-8 but one here.
  const std::optional<std::string> name = FromUtf8(value);
  Require(name && std::ranges::none_of(*name, [](unsigned char c) { return c < ' '; }),
          "holds a character that the reports cannot print");
  Require(name->size() <= sizeof(SessionParameters::companyName), "may have 30 characters at most");
  settings.company = *name;
}

void SetDateOrder(Settings& settings, const std::string& value, const Path&) {
  Require(value == "mdy" || value == "dmy", "must be mdy or dmy");
  settings.dayFirst = value == "dmy";
}

void SetPrinter(Settings& settings, const std::string& value, const Path& folder) {
  Require(!value.empty(), "must be a path or spooler");
  // The word for the spooler is kept as it is. Otherwise printer.txt with the folder /srv/data
  // becomes /srv/data/printer.txt, while an absolute path replaces the folder altogether.
  settings.printer = value == SPOOLER ? value : std::filesystem::absolute(folder / value).native();
}

// The member to set is a template argument, so each switch gets a plain function that fits the
// table.
template <bool Settings::*SWITCH>
void SetSwitch(Settings& settings, const std::string& value, const Path&) {
  Require(value == "yes" || value == "no", "must be yes or no");
  settings.*SWITCH = value == "yes";
}

// Takes one character, or one escape such as \e or \x0F, off the front of `text`.
char TakeControlCharacter(std::string_view& text) {
  // The two strings run in parallel: "n" is at index 2 of LETTERS and the line feed at index 2 of
  // CODES. A new escape must go into both at the same index.
  constexpr std::string_view LETTERS = "efnrt\\";
  constexpr std::string_view CODES = "\x1B\f\n\r\t\\";
  // `text` must not be empty. The code is unsigned so that a byte from 128 up fails the limit
  // below instead of turning negative.
  unsigned char code = text.front();
  size_t length = 1;
  if (text.starts_with("\\x")) {
    // The length is tested before the digits are read, and the number must end exactly at the
    // fourth character. So \x1B gives 27, but \x1 and \x1G are refused.
    length = 4;
    Require(
        text.size() >= length &&
            std::from_chars(&text[2], text.data() + length, code, 16).ptr == text.data() + length,
        "needs two hexadecimal digits after \\x");
  } else if (code == '\\') {
    length = 2;
    // A backslash at the very end has no letter after it. The null that stands in for it is not in
    // LETTERS, so it is refused like an unknown escape.
    const size_t letter = LETTERS.find(text.size() >= length ? text[1] : '\0');
    Require(letter != std::string_view::npos, R"(may escape only \e \f \n \r \t \\ and \xNN)");
    code = CODES[letter];
  }
  // The printer would get a higher code as a letter in UTF-8.
  Require(code < 128, "may hold codes up to 127 only");
  text.remove_prefix(length);
  return static_cast<char>(code);
}

template <std::string Settings::*CONTROL>
void SetControl(Settings& settings, const std::string& value, const Path&) {
  // Gathered aside, so that a bad escape leaves the setting as it was.
  std::string codes;
  for (std::string_view rest = value; !rest.empty();) codes += TakeControlCharacter(rest);
  settings.*CONTROL = codes;
}

// Each default passes through its own setter and so must obey its rule. That is why the page eject
// is written as the two characters \f, which SetControl turns into one code. The order here is
// also that of the default settings file.
constexpr SettingDeclaration DECLARATIONS[] = {
    {"station", "ID", "",
     "Three letters or digits; without it, the lowest free one of 001, 002, ...", SetStation},
    {"company", "NAME", "", "The name at the head of every report", SetCompany},
    {"date-order", "mdy|dmy", "mdy", "Month or day first", SetDateOrder},
    {"printer", "PATH|spooler", "printer.txt",
     "A file or device to append to (by default in the data folder), or spooler for lp",
     SetPrinter},
    {"production-billing", "yes|no", "yes", "Use the files of production billing",
     SetSwitch<&Settings::productionBilling>},
    {"job-trafficking", "yes|no", "yes", "Use the files of job trafficking",
     SetSwitch<&Settings::jobTrafficking>},
    {"campaigns", "yes|no", "yes", "Look campaigns up", SetSwitch<&Settings::campaigns>},
    {"media", "yes|no", "yes", "Use the media types", SetSwitch<&Settings::media>},
    {"vendors", "yes|no", "yes", "Use the vendor file", SetSwitch<&Settings::vendors>},
    {"estimate-files", "yes|no", "yes", "Use the estimates and their lines",
     SetSwitch<&Settings::estimateFiles>},
    {"page-eject", "CODES", R"(\f)",
     R"(Printer codes for a new page; write \e, \f, \r, \n or \xNN)",
     SetControl<&Settings::pageEject>},
    {"wide-print-setup", "CODES", "", "Printer codes before a report of 131 columns",
     SetControl<&Settings::widePrintSetup>},
    {"normal-print-setup", "CODES", "",
     "Printer codes before a report of 80 columns, and after any report",
     SetControl<&Settings::normalPrintSetup>},
};

// `place` leads the message about a bad setting.
void Apply(Settings& settings, const std::string& name, const std::string& value,
           const Path& folder, const std::string& place) {
  const auto* declaration = std::ranges::find(DECLARATIONS, name, &SettingDeclaration::name);
  try {
    // Stands inside the try, so that an unknown name is reported with its place just like a bad
    // value.
    Require(declaration != std::end(DECLARATIONS), "is not a setting");
    declaration->apply(settings, value, folder);
  } catch (const std::invalid_argument& rule) {
    throw std::runtime_error(Concat(place, name, " ", rule.what(), "."));
  }
}

std::string_view Unquoted(std::string_view value) {
  // At least two characters are needed, or a single quote mark would count as both the opening and
  // the closing one.
  const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  return quoted ? value.substr(1, value.size() - 2) : value;
}

// Lines of "name = value". The value is the rest of the line, so "Hart, Lee & Co. #2" needs no
// quotes.
void ApplyFile(Settings& settings) {
  const Path path = settings.dataFolder / SETTINGS_FILE_NAME;
  std::error_code failure;
  // A missing file is no error, since the defaults then stand. If the question itself fails, the
  // reading goes on and reports the trouble at the end.
  if (!std::filesystem::exists(path, failure) && !failure) return;

  std::ifstream file(path);
  std::string text;
  for (int number = 1; std::getline(file, text); ++number) {
    if (number == 1) DropByteOrderMark(text);
    // A carriage return from a file with CRLF line ends becomes a blank, which Trim then removes.
    std::ranges::replace_if(
        text, [](char c) { return c == '\t' || c == '\r'; }, ' ');
    const std::string_view line = Trim(text);
    if (line.empty() || line.starts_with('#') || line.starts_with(';')) continue;
    const std::string place = Concat(path.native(), ", line ", std::to_string(number), ": ");
    // Only the first equals sign divides the line, so the value may hold more of them. Quotes come
    // off after trimming, which lets them protect blanks at either end of a value.
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) throw std::runtime_error(place + "write name = value.");
    Apply(settings, std::string(Trim(line.substr(0, equals))),
          std::string(Unquoted(Trim(line.substr(equals + 1)))), settings.dataFolder, place);
  }
  // The loop also stops when the file could not be opened or a read failed. Only the end-of-file
  // mark shows that all lines were seen.
  if (!file.eof()) throw std::runtime_error(path.native() + " cannot be read.");
}

}  // namespace

std::span<const SettingDeclaration> SettingDeclarations() { return DECLARATIONS; }

Settings ReadSettings(const Path& dataFolder, const SettingOptions& options) {
  if (dataFolder.empty()) throw std::runtime_error("--data must name a folder.");
  Settings settings{.dataFolder = std::filesystem::absolute(dataFolder)};
  // A closing separator leaves the path without a last name: /srv/data/ becomes /srv/data, so that
  // one folder is not written in two ways.
  if (!settings.dataFolder.has_filename()) settings.dataFolder = settings.dataFolder.parent_path();
  // Starts from the table and not from the struct, whose switches are all false although their
  // declared default is "yes".
  for (const SettingDeclaration& setting : DECLARATIONS) {
    setting.apply(settings, setting.defaultValue, settings.dataFolder);
  }
  ApplyFile(settings);
  // The empty folder makes a relative path that was typed start at the current directory, whereas
  // one in the settings file starts at the data folder.
  for (const auto& [name, value] : options) Apply(settings, name, value, "", "--");
  return settings;
}

std::string DefaultSettingsFile() {
  std::string text =
      "# The settings of every station that works in this folder. To change one, remove the \"#\"\n"
      "# before its name. An option of the same name, such as --company, overrides this file.\n";
  for (const SettingDeclaration& setting : DECLARATIONS) {
    // The setting's line is commented out and so changes nothing. Trimming drops the blank behind
    // an empty default, which gives "#station =".
    text += Concat("\n# ", setting.description, " (", setting.form, ")\n",
                   TrimRight(Concat("#", setting.name, " = ", setting.defaultValue)), "\n");
  }
  return text;
}

}  // namespace estimating::command
