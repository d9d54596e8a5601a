/*
 * Reads a help file once, in the constructor, into lists of lines kept by topic number. A heading
 * in square brackets sets the topics that the following lines are added to, so one line can go to
 * several lists; lines before the first heading go nowhere. Topic hands out a copy.
 */
#include "runtime/help_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "base/code_page.h"
#include "base/decimal.h"
#include "base/strings.h"

namespace estimating {
namespace {

constexpr int HIGHEST_TOPIC = 999;

// "3-5, 9" names the topics 3, 4, 5 and 9. "general" has the value 0.
std::vector<int> TopicsNamed(const std::string& heading) {
  std::vector<int> topics;
  std::istringstream ranges(heading);
  for (std::string range; std::getline(ranges, range, ',');) {
    // Without a dash, find gives npos, and npos + 1 is 0, so the whole text is read again and "9"
    // runs from 9 to 9.
    const int last = std::min(IntegerOf(range.substr(range.find('-') + 1)), HIGHEST_TOPIC);
    for (int topic = std::max(IntegerOf(range), 0); topic <= last; ++topic) topics.push_back(topic);
  }
  return topics;
}

}  // namespace

HelpFile::HelpFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::vector<int> current;
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with('[') && line.ends_with(']')) {
      current = TopicsNamed(line.substr(1, line.size() - 2));
    } else {
      for (const int topic : current) topics_[topic].push_back(Cp437(line));
    }
  }
  for (auto& [topic, lines] : topics_) {
    while (!lines.empty() && IsBlank(lines.back())) lines.pop_back();
  }
}

std::vector<std::string> HelpFile::Topic(int helpIndex) const {
  const auto topic = topics_.find(helpIndex);
  return topic == topics_.end() ? std::vector<std::string>() : topic->second;
}

}  // namespace estimating
