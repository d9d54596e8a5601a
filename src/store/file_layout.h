// All that the record manager knows of a file: how long its records are and where their keys lie.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace estimating {

// A run of bytes within a record.
struct Segment {
  size_t offset = 0;
  size_t length = 0;

  std::string_view In(std::string_view image) const { return image.substr(offset, length); }
  std::span<char> In(std::span<char> image) const { return image.subspan(offset, length); }
  bool operator==(const Segment&) const = default;
};

// Keys compare as unsigned bytes. A unique key without segments admits one record at most.
struct KeyDefinition {
  std::vector<Segment> segments;
  bool allowsDuplicates = false;

  // The key of the record `image`.
  std::string KeyIn(std::string_view image) const;

  // Spreads `key` over the key fields of `image`, with blanks where it runs out.
  void StoreKey(std::span<char> image, std::string_view key) const;

  bool BeginsWith(std::string_view image, std::string_view prefix) const;

  // The leading part of the key that is filled in: it ends with the first field that ends in a
  // blank, so that a code typed in part finds the codes that begin with it.
  std::string FilledPrefixIn(std::string_view image) const;

  bool operator==(const KeyDefinition&) const = default;
};

struct FileLayout {
  size_t recordLength = 0;
  std::vector<KeyDefinition> keys;

  // There is a key, and every segment lies within the record.
  bool IsSound() const;

  // The form in which the store keeps a layout. Parse gives nothing for a damaged one.
  std::string ToText() const;
  static std::optional<FileLayout> Parse(const std::string& text);
};

// The header from which OP_CREATE makes a file. Numbers of two bytes have the low byte first.
struct EmptyFileHeader {
  static constexpr size_t LONGEST_KEY = 5;
  static constexpr size_t FIRST_SIGNATURE = 49;
  static constexpr size_t RECORD_LENGTH = 51;
  static constexpr size_t FLAG = 53;
  // For each key a count, then for each segment its start (two bytes, from 1) and its length.
  static constexpr size_t DESCRIPTORS = 54;
  static constexpr size_t DESCRIPTORS_END = 249;
  static constexpr size_t SECOND_SIGNATURE = 253;

  // A header that describes nothing yet: the signatures, and zeros.
  EmptyFileHeader();

  void SetWord(size_t offset, int value);

  // The file described: its first key is unique, the others allow duplicates. Nothing when the
  // header is not sound.
  std::optional<FileLayout> Layout() const;

  std::vector<unsigned char> bytes;
};

}  // namespace estimating
