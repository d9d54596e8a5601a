/*
 * Holds a form's working tables and moves values between them and the bytes that the fields are
 * bound to. LoadFormDefinition has to run before fields or pages are used; it builds both from the
 * definition, which stays unchanged and can be loaded again. Values live in the file's record
 * buffer or, for unbound fields, in ownValues_.
 */
#include "entry/form.h"

#include <algorithm>

#include "base/code_page.h"
#include "runtime/field_order.h"

namespace estimating {
namespace {

constexpr size_t MOST_PAGE_LINES = 22;

void Check(bool sound, std::string_view fault) {
  if (!sound) throw Error(ERR_INTERNAL, Concat("The form is not sound: ", fault, "."));
}

std::string_view TodaysPart(FieldType type, const DateTime& today) {
  if (type == FIELD_DATE_MM) return today.month;
  return type == FIELD_DATE_DD ? today.day : today.year;
}

}  // namespace

Form::Form(RecordFile& file, FormDefinition definition)
    : file_(file),
      definition_(std::move(definition)),
      ownValues_(definition_.fields.size() + 1),
      duplicateValues_(definition_.fields.size() + 1) {}

void Form::LoadFormDefinition(const DateTime& today, bool dayFirst) {
  LoadPages();
  // Entry 0 is a filler, so that field numbers index the table directly. The definition's own list
  // starts at 0, hence the "field - 1" elsewhere.
  fields_.assign(1, FieldDefinition());
  for (FieldDefinition field : definition_.fields) {
    std::span<char>& bytes = field.boundTo.bytes;
    // An unbound field must state its width, or the check below fails. The span points into
    // ownValues_, which must therefore not be resized after loading.
    if (bytes.empty()) bytes = ownValues_[fields_.size()] = Blanks(field.fieldWidth);
    if (field.fieldWidth == 0) field.fieldWidth = static_cast<int>(bytes.size());
    Check(field.fieldWidth > 0 && field.fieldWidth == std::ssize(bytes),
          "a field is not as wide as its value");
    Check(LastPage() == 0 || field.fieldPage <= LastPage(), "a field lies beyond the last page");
    if (field.defaultValue == TODAY_DEFAULT && IsDatePart(field.fieldType)) {
      field.defaultValue = TodaysPart(field.fieldType, today);
    }
    fields_.push_back(std::move(field));
  }
  if (dayFirst) ApplyDateOrder(fields_);
}

void Form::LoadPages() {
  const std::vector<std::string>& lines = definition_.screenLines;
  Check(!lines.empty() && lines.back() == FORM_END_MARKER, "its end is not marked");
  pages_.assign(1, {});
  // The lines "A", "$$EOS", "B", "$$END" give page 0 with A and page 1 with B.
  for (const std::string& line : lines) {
    if (line == FORM_END_MARKER) break;
    if (line == PAGE_END_MARKER) {
      pages_.emplace_back();
    } else {
      pages_.back().push_back(Cp437(line));
      Check(pages_.back().size() <= MOST_PAGE_LINES, "a page is too long");
    }
  }
}

bool Form::SetAmount(int field, const Decimal& amount) {
  const std::optional<std::string> text = AlignedAmount(amount, fields_.at(field).fieldWidth);
  if (text) SetValue(field, *text);
  return text.has_value();
}

void Form::SetFieldTypes(int first, int last, FieldType type) {
  for (int field = first; field <= std::min(last, FieldCount()); ++field) {
    fields_.at(field).fieldType = type;
  }
}

void Form::RestoreFieldTypes(int first, int last) {
  for (int field = first; field <= std::min(last, FieldCount()); ++field) {
    fields_.at(field).fieldType = definition_.fields.at(field - 1).fieldType;
  }
}

void Form::CutAfter(int lastField) {
  // The page is read before the table is cut. If field 5 lies on page 1, two pages and six entries
  // remain, the filler included. The fields must be in page order; loading again brings the
  // dropped ones back.
  pages_.resize(fields_.at(lastField).fieldPage + 1);
  fields_.resize(lastField + 1);
}

void Form::Clear() {
  file_.SetRecordText("");
  for (int field = 1; field <= FieldCount(); ++field) SetValue(field, "");
}

void Form::TakeDefaults() {
  for (int field = 1; field <= FieldCount(); ++field) {
    // A field without a default is blanked; one that the program edits keeps its value.
    if (!fields_[field].IsEditedByProgram()) SetValue(field, fields_[field].defaultValue);
  }
}

Form::Image Form::TakeImage() const {
  Image image{.recordText = std::string(file_.RecordText())};
  for (int field = 1; field <= FieldCount(); ++field) image.values.emplace_back(Value(field));
  return image;
}

void Form::RestoreImage(const Image& image) {
  file_.SetRecordText(image.recordText);
  // The record text alone would miss the unbound fields, so each value is put back too. The form
  // may not have gained fields since the image was taken.
  for (int field = 1; field <= FieldCount(); ++field) SetValue(field, image.values.at(field - 1));
}

void Form::KeepDuplicateValues(int lastField) {
  for (int field = 1; field <= lastField; ++field) duplicateValues_[field] = Value(field);
}

}  // namespace estimating
