// The settings of a station. Each is declared once, and is both a line of the data folder's
// settings file and an option of the command.
#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace estimating::command {

inline constexpr std::string_view SETTINGS_FILE_NAME = "estimating.ini";

// Texts are in code page 437, paths absolute.
struct Settings {
  std::filesystem::path dataFolder;
  std::string station;  // empty: the lowest that is free
  std::string company;
  bool dayFirst = false;
  std::string printer;  // a path, or "spooler"
  bool productionBilling = false;
  bool jobTrafficking = false;
  bool campaigns = false;
  bool media = false;
  bool vendors = false;
  bool estimateFiles = false;
  std::string pageEject;
  std::string widePrintSetup;
  std::string normalPrintSetup;
};

struct SettingDeclaration {
  const char* name;
  const char* form;  // of its value, for the help text
  const char* defaultValue;
  const char* description;
  // Raises std::invalid_argument, saying what the value must be. A relative path starts at
  // `folder`.
  void (*apply)(Settings& settings, const std::string& value, const std::filesystem::path& folder);
};

std::span<const SettingDeclaration> SettingDeclarations();

// Values by the name of their setting, as they were typed.
using SettingOptions = std::map<std::string, std::string>;

// The defaults, overridden by the settings file if there is one, and that by `options`. The folder
// need not exist. Raises std::runtime_error, naming the place, for a bad setting.
Settings ReadSettings(const std::filesystem::path& dataFolder, const SettingOptions& options);

// The text of a settings file that explains every setting and changes none.
std::string DefaultSettingsFile();

}  // namespace estimating::command
