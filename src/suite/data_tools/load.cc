#include "suite/data_tools/load.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>

#include "base/code_page.h"
#include "records/record_file.h"
#include "suite/data_tools/csv.h"
#include "suite/data_tools/sibling_columns.h"

namespace estimating::data_tools {
namespace {

std::vector<std::string> ReadLines(std::istream& input, std::string_view inputName) {
  std::vector<std::string> lines;
  for (std::string line; std::getline(input, line);) {
    if (lines.empty()) DropByteOrderMark(line);
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(line);
  }
  if (!input.eof()) throw std::runtime_error(Concat(inputName, " cannot be read."));
  return lines;
}

// `utf8` in code page 437. Raises std::invalid_argument for a character that it lacks, naming where
// the character stands as `place` does for its place within `utf8`.
template <class Place>
std::string InCodePage(std::string_view utf8, Place place) {
  if (std::optional<std::string> text = FromUtf8(utf8)) return std::move(*text);
  const RefusedCharacter refused = *FirstRefused(utf8);
  throw std::invalid_argument(
      Concat(place(refused.place), " ", refused.character ? "holds " : "is ", refused.Described()));
}

std::string Counted(size_t count, std::string_view thing) {
  return Concat(std::to_string(count), " ", thing, count == 1 ? "" : "s");
}

// Takes lines one by one. Raises std::invalid_argument for one that is bad.
class Loader {
 public:
  Loader(RecordManager& manager, const FileDescription& file, TextForm form)
      : layout_(file.layout),
        numbers_(file.numbers),
        buffer_(layout_.recordLength, ' '),
        file_(manager, file, buffer_) {
    if (form == TextForm::CSV) columns_ = ColumnsOf(file.fileName);
  }

  void EmptyFile() { file_.RemoveAll(""); }
  bool AwaitsHeader() const { return !columns_.empty() && places_.empty(); }

  // Takes a line in UTF-8.
  void Take(std::string_view line) {
    if (columns_.empty()) {
      TakeImage(
          InCodePage(line, [](int place) { return Concat("column ", std::to_string(place)); }));
    } else if (AwaitsHeader()) {
      TakeHeader(SplitCsvRow(line));
    } else {
      TakeRow(SplitCsvRow(line));
    }
  }

 private:
  void TakeImage(std::string_view line) {
    if (line.size() > layout_.recordLength) {
      throw std::invalid_argument(Concat("the line is longer than a record's ",
                                         std::to_string(layout_.recordLength), " characters"));
    }
    file_.SetRecordText(line);
    StoreNumbers(numbers_, buffer_);
    const std::string image = buffer_;
    if (file_.Perform(OP_INSERT) == STATUS_OK) return;
    ReadRecordWithSameKey();
    file_.SetRecordText(image);
    file_.Rewrite();
  }

  void TakeHeader(const std::vector<std::string>& names) {
    for (const std::string& given : names) {
      const std::string name = InCodePage(given, [&](int) {
        return Concat("the name of column ", std::to_string(places_.size() + 1));
      });
      const auto column = std::ranges::find(columns_, Trim(name), &Column::name);
      if (column == columns_.end()) {
        throw std::invalid_argument(Concat("there is no column ", QuotedForMessage(name)));
      }
      if (!places_.emplace(&*column, places_.size()).second) {
        throw std::invalid_argument(Concat("the column ", column->name, " is given twice"));
      }
    }
    // The numbers that a row may change, including those that a column of text holds, such as the
    // file dictionary's key segments. Judged in the record as written, as a plain line is.
    std::erase_if(numbers_, [&](const NumberField& number) {
      return std::ranges::none_of(places_, [&](const auto& given) {
        const Segment& field = given.first->field;
        return field.offset <= number.field.offset &&
               number.field.offset + number.field.length <= field.offset + field.length;
      });
    });
    const std::vector<Segment>& key = layout_.keys[0].segments;
    for (const Column& column : columns_) {
      if (std::ranges::count(key, column.field) > 0 && !column.optional &&
          !places_.contains(&column)) {
        throw std::invalid_argument(Concat("the key column ", column.name, " is missing"));
      }
    }
  }

  void TakeRow(std::vector<std::string> values) {
    if (std::ranges::all_of(values, IsBlank)) return;
    if (values.size() != places_.size()) {
      throw std::invalid_argument(Concat("the row has ", Counted(values.size(), "value"),
                                         ", the header ", std::to_string(places_.size())));
    }
    for (const auto& [column, place] : places_) {
      const std::string_view name = column->name;
      values[place] = InCodePage(values[place], [name](int) { return std::string(name); });
    }
    file_.SetRecordText("");
    StoreValues(values);
    if (file_.Perform(OP_INSERT) != STATUS_OK) {
      ReadRecordWithSameKey();
      const std::string stored = buffer_;
      StoreValues(values);
      // Only with the row's values stored is its kind known. Where it is another, the new kind
      // starts blank, as in a new record, and takes the row's values again.
      bool kindChanged = false;
      for (const Column& column : columns_) {
        kindChanged |= column.BlankOverlayIfKindChanged(buffer_, stored);
      }
      if (kindChanged) StoreValues(values);
      file_.Rewrite();
    }
    // A row that changes a record may leave its kind out, so only the record as written tells
    // which overlay it has. A refusal here undoes the write with the rest of the load.
    for (const auto& [column, place] : places_) column->RequirePlaceFor(values[place], buffer_);
  }

  // The numbers within the columns, those that a column of text holds included, are written as the
  // programs write them.
  void StoreValues(const std::vector<std::string>& values) {
    for (const auto& [column, place] : places_) column->Store(buffer_, values[place]);
    StoreNumbers(numbers_, buffer_);
  }

  void ReadRecordWithSameKey() { file_.Perform(OP_READ_EQUAL); }

  const FileLayout& layout_;
  std::vector<NumberField> numbers_;  // those that a line may change
  std::string buffer_;
  RecordFile file_;
  std::span<const Column> columns_;  // none for the plain form
  // Where in a row each column of the header stands. In the order of `columns_`, whatever the
  // header's, so that a kind is stored before its overlay.
  std::map<const Column*, size_t> places_;
};

}  // namespace

void Load(RecordManager& manager, const FileDescription& file, std::istream& input,
          std::string_view inputName, LoadOptions options) {
  Loader loader(manager, file, options.form);
  // Read to the end first: no station should have to wait for a slow pipe.
  const std::vector<std::string> lines = ReadLines(input, inputName);

  Transaction transaction(manager);
  if (options.replace) loader.EmptyFile();
  for (size_t index = 0; index < lines.size(); ++index) {
    try {
      if (!lines[index].empty()) loader.Take(lines[index]);
    } catch (const std::invalid_argument& reason) {
      throw std::runtime_error(Concat(inputName, ", line ", std::to_string(index + 1), ": ",
                                      reason.what(), ". Nothing was loaded."));
    }
  }
  if (loader.AwaitsHeader()) {
    throw std::runtime_error(
        Concat(inputName, ", line 1: there is no header. Nothing was loaded."));
  }
  transaction.Commit();
}

void Load(RecordManager& manager, const FileDescription& file, const std::filesystem::path& path,
          LoadOptions options) {
  std::ifstream input(path, std::ios::binary);
  Load(manager, file, input, path.native(), options);
}

}  // namespace estimating::data_tools
