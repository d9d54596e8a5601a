// A form: screen pages and fields, laid over the buffer of the file that it maintains.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/calendar.h"
#include "records/record_file.h"
#include "runtime/field.h"

namespace estimating {

inline constexpr const char* PAGE_END_MARKER = "$$EOS";
inline constexpr const char* FORM_END_MARKER = "$$END";

struct FormDefinition {
  std::string formTitle;
  // UTF-8, one for each row from row 3. Each page ends with a marker; blank rows before it may be
  // left out.
  std::vector<std::string> screenLines;
  // Field 1 first. A program names the numbers with an enum.
  std::vector<FieldDefinition> fields;
  std::string helpName;  // by default the program's name
};

class Form {
 public:
  // Touches no file and checks nothing yet, so a program can hold its forms as members.
  Form(RecordFile& file, FormDefinition definition);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Fills the field table afresh from the definition; the shell does this before it uses the form.
  // Raises ERR_INTERNAL for a definition that is not sound.
  void LoadFormDefinition(const DateTime& today, bool dayFirst);

  RecordFile& File() const { return file_; }
  const FormDefinition& Definition() const { return definition_; }
  int FieldCount() const { return static_cast<int>(fields_.size()) - 1; }
  int LastPage() const { return static_cast<int>(pages_.size()) - 1; }
  const std::vector<std::string>& PageLines(int page) const { return pages_.at(page); }

  // The table that the shell goes by. A program may change an entry's type, `required`, default and
  // limits at any time.
  FieldDefinition& operator[](int field) { return fields_.at(field); }
  const FieldDefinition& operator[](int field) const { return fields_.at(field); }
  FieldTable Fields() const { return fields_; }

  std::string_view Value(int field) const { return fields_.at(field).Value(); }
  // Padded or cut to the field's width.
  void SetValue(int field, std::string_view text) {
    StoreText(fields_.at(field).boundTo.bytes, text);
  }
  // Written as AlignedAmount writes it. False, and nothing changed, when it cannot be held to the
  // cent: the entry that led to it is then to be refused.
  [[nodiscard]] bool SetAmount(int field, const Decimal& amount);

  // These act on the fields from `first` to `last` that the form has.
  void SetFieldTypes(int first, int last, FieldType type);
  void RestoreFieldTypes(int first, int last);
  void RestoreFieldTypes() { RestoreFieldTypes(1, FieldCount()); }

  // Drops the later fields, and the pages that had only those.
  void CutAfter(int lastField);

  // Blanks the record and the fields that are not part of it.
  void Clear();
  void TakeDefaults();

  // What the record and every field hold, to be put back as it was.
  struct Image {
    std::string recordText;
    std::vector<std::string> values;
  };
  Image TakeImage() const;
  void RestoreImage(const Image& image);

  // What F10 copies into a field: its value when the form was last gone through to the end.
  std::string_view DuplicateValue(int field) const { return duplicateValues_.at(field); }
  void SetDuplicateValue(int field, std::string_view text) { duplicateValues_.at(field) = text; }
  void KeepDuplicateValues(int lastField);

 private:
  void LoadPages();

  RecordFile& file_;
  FormDefinition definition_;
  std::vector<std::vector<std::string>> pages_;
  std::vector<FieldDefinition> fields_;
  std::vector<std::string> ownValues_;  // for the fields that are not part of the record
  std::vector<std::string> duplicateValues_;
};

}  // namespace estimating
