// A program's help: a general topic, and one for each field. The file is UTF-8 text:
//
//   [general]
//   What the program is for ...
//   [1]
//   The first line stands on row 25 while field 1 is edited.
//   The help window shows the whole topic. Its lines have at most 72 characters.
//   [3-22, 25]
//   One topic may serve several fields.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace estimating {

inline constexpr const char* HELP_FILE_SUFFIX = ".HLP";
inline constexpr int GENERAL_TOPIC = 0;
inline constexpr int HELP_LINE_WIDTH = 72;

class HelpFile {
 public:
  // A file that cannot be read has no topics.
  explicit HelpFile(const std::filesystem::path& path);

  bool IsOpen() const { return !topics_.empty(); }

  // The lines of a field's topic, or of GENERAL_TOPIC; none when the file has no such topic.
  std::vector<std::string> Topic(int helpIndex) const;

 private:
  std::map<int, std::vector<std::string>> topics_;
};

}  // namespace estimating
