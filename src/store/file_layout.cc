/*
 * Finds, fills and compares keys within a record's bytes, and carries a file's layout to and from
 * two other forms. A key may be split over several segments, which are taken in order as if they
 * were one string. ToText and Parse serve the text form, and EmptyFileHeader::Layout reads the
 * binary one; both readers end with IsSound, on which the key methods rely when they cut segments
 * out of a record.
 */
#include "store/file_layout.h"

#include <algorithm>
#include <sstream>

#include "base/fields.h"

namespace estimating {

std::string KeyDefinition::KeyIn(std::string_view image) const {
  std::string key;
  for (const Segment& segment : segments) key += segment.In(image);
  return key;
}

void KeyDefinition::StoreKey(std::span<char> image, std::string_view key) const {
  for (const Segment& segment : segments) {
    StoreText(segment.In(image), key);
    // A short key runs out without an error, and the segments after it are stored from empty text.
    key.remove_prefix(std::min(segment.length, key.size()));
  }
}

bool KeyDefinition::BeginsWith(std::string_view image, std::string_view prefix) const {
  for (const Segment& segment : segments) {
    const std::string_view wanted = prefix.substr(0, segment.length);
    if (!segment.In(image).starts_with(wanted)) return false;
    prefix.remove_prefix(wanted.size());
  }
  // Anything left over means that the prefix is longer than the whole key. An empty prefix matches
  // every record.
  return prefix.empty();
}

std::string KeyDefinition::FilledPrefixIn(std::string_view image) const {
  std::string prefix;
  for (const Segment& segment : segments) {
    const std::string_view filled = TrimRight(segment.In(image));
    prefix += filled;
    // A gap ends the prefix, even if later segments are filled: AB in a segment of 4, followed by
    // 0001, gives AB and not AB0001.
    if (filled.size() < segment.length) break;
  }
  return prefix;
}

bool FileLayout::IsSound() const {
  const auto inRecord = [this](const Segment& segment) {
    // Subtracting after the first test cannot wrap round, as the sum of a huge offset and length
    // could.
    return segment.offset <= recordLength && segment.length <= recordLength - segment.offset;
  };
  return recordLength > 0 && !keys.empty() &&
         std::ranges::all_of(keys, [&](const KeyDefinition& key) {
           return std::ranges::all_of(key.segments, inRecord);
         });
}

// As in "55 unique 0 4 4 4 ; duplicates 39 4 ;".
std::string FileLayout::ToText() const {
  std::ostringstream text;
  text << recordLength;
  for (const KeyDefinition& key : keys) {
    text << (key.allowsDuplicates ? " duplicates" : " unique");
    for (const Segment& segment : key.segments) {
      text << ' ' << segment.offset << ' ' << segment.length;
    }
    text << " ;";
  }
  return text.str();
}

std::optional<FileLayout> FileLayout::Parse(const std::string& text) {
  std::istringstream words(text);
  FileLayout layout;
  words >> layout.recordLength;
  for (std::string word; words >> word;) {
    KeyDefinition& key = layout.keys.emplace_back();
    key.allowsDuplicates = word == "duplicates";
    for (Segment segment; words >> segment.offset >> segment.length;) {
      key.segments.push_back(segment);
    }
    // Reading a number fails at the semicolon, and the stream must be cleared before that can be
    // read as a word.
    words.clear();
    words >> word;
  }
  // Writing the layout out again catches what the loop lets pass, such as an unknown word taken
  // for unique or a missing semicolon.
  if (!layout.IsSound() || layout.ToText() != text) return std::nullopt;
  return layout;
}

EmptyFileHeader::EmptyFileHeader() : bytes(256) {
  SetWord(FIRST_SIGNATURE, 176 + (1 << 8));
  SetWord(SECOND_SIGNATURE, 2 + (253 << 8));
}

void EmptyFileHeader::SetWord(size_t offset, int value) {
  bytes[offset] = static_cast<unsigned char>(value);
  bytes[offset + 1] = static_cast<unsigned char>(value >> 8);
}

std::optional<FileLayout> EmptyFileHeader::Layout() const {
  const auto word = [this](size_t offset) -> size_t {
    return bytes[offset] | bytes[offset + 1] << 8;
  };
  FileLayout layout{.recordLength = word(RECORD_LENGTH)};
  // A count of zero ends the list. The bytes 2, 1 0 4, 5 0 4 describe one key with segments at
  // offsets 0 and 4, each 4 long.
  for (size_t next = DESCRIPTORS; next < DESCRIPTORS_END && bytes[next] > 0;) {
    KeyDefinition key{.allowsDuplicates = !layout.keys.empty()};
    for (int count = bytes[next++]; count > 0; --count, next += 3) {
      // Starts count from 1, so a zero would wrap round when 1 is taken off.
      if (next + 3 > DESCRIPTORS_END || word(next) == 0) return std::nullopt;
      key.segments.push_back({word(next) - 1, bytes[next + 2]});
    }
    layout.keys.push_back(std::move(key));
  }
  if (!layout.IsSound()) return std::nullopt;
  return layout;
}

}  // namespace estimating
