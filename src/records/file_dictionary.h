// The suite's dictionary of data files, from which a file is made anew.
#pragma once

#include <array>
#include <string_view>

#include "base/fields.h"
#include "store/file_layout.h"

namespace estimating {

struct FileDictionaryRecord {
  static constexpr std::string_view FILE_NAME = "VXIDX";

  Text<8> dataFileName;
  WholeNumber<4> dataRecordLength;
  Text<1> headerFlag;
  Text<25> description;
  Filler<1> filler1;
  // For each key a count, then each segment's start (from 1) and length. A count of 0 ends the
  // list.
  std::array<WholeNumber<4>, 80> keyDefinitions;
  Filler<20> filler2;
};
static_assert(sizeof(FileDictionaryRecord) == 379);

class DataFiles;

// The header from which OP_CREATE makes `fileName`. Raises ERR_DICTIONARY when the dictionary has
// no entry for it, or one without a key or with more keys than a header holds.
EmptyFileHeader BuildEmptyFileHeader(DataFiles& files, std::string_view fileName);

}  // namespace estimating
