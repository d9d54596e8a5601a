/*
 * Turns a file's dictionary entry into the header for an empty file. The key list is read number
 * by number and packed into descriptor bytes, and the longest key is written last, once every key
 * has been measured.
 */
#include "records/file_dictionary.h"

#include <algorithm>

#include "records/data_files.h"

namespace estimating {

EmptyFileHeader BuildEmptyFileHeader(DataFiles& files, std::string_view fileName) {
  const auto unusable = [&](std::string_view why) {
    return Error(ERR_DICTIONARY,
                 Concat("The file dictionary's entry for ", fileName, " ", why, "."));
  };
  const std::optional<FileDictionaryRecord> entry = files.AccessFileDictionaryFile().Find(fileName);
  if (!entry) throw unusable("is missing");

  EmptyFileHeader header;
  header.SetWord(EmptyFileHeader::RECORD_LENGTH, IntegerOf(entry->dataRecordLength));
  header.bytes[EmptyFileHeader::FLAG] = entry->headerFlag == "Y" ? 0 : 1;

  size_t nextNumber = 0;
  const auto take = [&] {
    const auto& numbers = entry->keyDefinitions;
    // Yields 0 past the last number, so a list that fills the array still ends.
    return nextNumber < numbers.size() ? IntegerOf(numbers[nextNumber++]) : 0;
  };
  size_t nextByte = EmptyFileHeader::DESCRIPTORS;
  const auto put = [&](int byte) {
    if (nextByte == EmptyFileHeader::DESCRIPTORS_END) throw unusable("has too many keys");
    header.bytes[nextByte++] = static_cast<unsigned char>(byte);
  };

  int longest = 0;
  for (int count = take(); count >= 1; count = take()) {
    put(count);
    int total = 0;
    for (; count > 0; --count) {
      const int start = take();
      const int length = take();
      // The start takes two bytes, low one first: 300 is put as 44, then 1.
      put(start);
      put(start >> 8);
      put(length);
      total += length;
    }
    longest = std::max(longest, total);
  }
  if (longest == 0) throw unusable("has no key");
  // Segments of 4 and 3 make a key of 7, written as 8.
  header.SetWord(EmptyFileHeader::LONGEST_KEY, longest + 1);
  return header;
}

}  // namespace estimating
