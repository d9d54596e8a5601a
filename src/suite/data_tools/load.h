// From text into a data file.
#pragma once

#include <filesystem>
#include <istream>
#include <string_view>

#include "records/catalogue.h"
#include "suite/data_tools/text_form.h"

namespace estimating::data_tools {

struct LoadOptions {
  TextForm form = TextForm::PLAIN;
  bool replace = false;  // empty the file first
};

// Adds the records in `input`, each number in the form that the programs write, wherever it stood
// in a plain line. One whose unique key exists takes that record's place, from CSV only in the
// columns given; a row that gives the record another kind starts the new kind's columns
// blank, as in a new record. Empty lines and rows are passed over.
//
// All or nothing: bad input raises std::runtime_error with `inputName`, the line and the reason,
// and leaves the file as it was.
void Load(RecordManager& manager, const FileDescription& file, std::istream& input,
          std::string_view inputName, LoadOptions options);

void Load(RecordManager& manager, const FileDescription& file, const std::filesystem::path& path,
          LoadOptions options);

}  // namespace estimating::data_tools
