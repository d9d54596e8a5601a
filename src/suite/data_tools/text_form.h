// The two forms in which a data file is kept as text. Both are UTF-8.
#pragma once

namespace estimating::data_tools {

enum class TextForm {
  PLAIN,  // a record's image on each line, one character for each byte
  CSV,    // a header of field names, then a row for each record; only for the sibling files
};

}  // namespace estimating::data_tools
