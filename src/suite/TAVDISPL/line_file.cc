/*
 * Reads a text file in blocks of bounded size, so that memory use does not grow with the file.
 * Lines are known by byte offset: LineAt gives the offset of the following one, and
 * StartOfLineBefore goes back. Both fetch their bytes through Read.
 */
#include "suite/TAVDISPL/line_file.h"

#include <algorithm>

#include "base/error.h"
#include "base/strings.h"

namespace estimating::tavdispl {
namespace {

constexpr int64_t LONGEST_LINE = 1024;

}  // namespace

LineFile::LineFile(std::filesystem::path path)
    : path_(std::move(path)),
      stream_(path_, std::ios::binary | std::ios::ate),
      size_(stream_.tellg()) {
  // After a failed opening tellg() gives -1; this raises the error before that size is used.
  CheckStream();
}

LineFile::Line LineFile::LineAt(int64_t offset) {
  std::string text = Read(offset, std::min(offset + LONGEST_LINE, size_));
  if (const size_t end = text.find('\n'); end != std::string::npos) text.resize(end + 1);
  const int64_t next = offset + std::ssize(text);
  if (text.ends_with('\n')) text.pop_back();
  if (text.ends_with('\r')) text.pop_back();
  return {text, next};
}

int64_t LineFile::StartOfLineBefore(int64_t offset) {
  // The search stops short of the previous line's own ending. In "ab\ncd\n", offset 6 searches
  // bytes 0 to 4, finds the ending at 2 and gives 3.
  const int64_t from = std::max<int64_t>(offset - LONGEST_LINE, 0);
  const size_t ending = Read(from, offset - 1).rfind('\n');
  return ending == std::string::npos ? from : from + static_cast<int64_t>(ending) + 1;
}

std::string LineFile::Read(int64_t from, int64_t to) {
  std::string bytes(to - from, '\0');
  stream_.seekg(from).read(bytes.data(), std::ssize(bytes));
  CheckStream();
  return bytes;
}

void LineFile::CheckStream() const {
  if (!stream_) {
    throw Error(ERR_FILE_ACCESS, Concat("The report ", path_.native(), " cannot be read."));
  }
}

}  // namespace estimating::tavdispl
