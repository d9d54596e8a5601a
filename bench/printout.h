// Reading back what a program has printed.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "base/strings.h"

namespace estimating::bench {

template <class Visit>
void ForEachLine(const std::filesystem::path& printout, Visit visit) {
  std::ifstream file(printout);
  for (std::string line; std::getline(file, line);) visit(std::string_view(line));
}

// Raises unless exactly `expected` lines of the printout hold one of `texts`.
inline void RequireLines(const std::filesystem::path& printout,
                         std::initializer_list<std::string_view> texts, int64_t expected) {
  int64_t count = 0;
  ForEachLine(printout, [&](std::string_view line) {
    count += std::ranges::any_of(texts, [&](auto text) { return line.find(text) != line.npos; });
  });
  if (count == expected) return;
  throw std::runtime_error(Concat(std::to_string(count), " lines were printed with \"",
                                  *texts.begin(), "\" in place of ", std::to_string(expected),
                                  "."));
}

}  // namespace estimating::bench
