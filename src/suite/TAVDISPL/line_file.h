// A text file of any size, of which only the lines asked for are read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace estimating::tavdispl {

class LineFile {
 public:
  struct Line {
    std::string text;  // without its ending
    int64_t next = 0;  // where the following line begins; Size() after the last
  };

  // Raises ERR_FILE_ACCESS when the file cannot be read, now or later.
  explicit LineFile(std::filesystem::path path);

  int64_t Size() const { return size_; }

  // The line that begins at `offset`. One far longer than any report's comes in several pieces.
  Line LineAt(int64_t offset);

  // Where the line before `offset` begins. Requires an offset above 0.
  int64_t StartOfLineBefore(int64_t offset);

 private:
  std::string Read(int64_t from, int64_t to);
  void CheckStream() const;

  std::filesystem::path path_;
  std::ifstream stream_;
  int64_t size_;
};

}  // namespace estimating::tavdispl
