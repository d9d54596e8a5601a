// Making a data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace estimating::data_tools {

struct FolderContents {
  std::string settingsFileName;
  std::string settingsText;
  // A folder of records to start with, as NAME.csv or NAME.txt (the plain form) for the data file
  // NAME. A settings file there is added to `settingsText`.
  std::optional<std::filesystem::path> sample;
};

// Makes `folder` with a settings file and every data file, for its owner and group alone. A folder
// that exists may hold a settings file, which is kept, and nothing else. A failure raises, and
// leaves no data behind.
void MakeDataFolder(const std::filesystem::path& folder, const FolderContents& contents);

}  // namespace estimating::data_tools
