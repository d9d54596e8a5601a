/*
 * Lays an options form out as captions and fields, and draws it. The constructor works down the
 * rows, first the purpose and then each prompt, while StartRow, AddField and AddCaption move a
 * shared row and column along. Each field is bound to its part of the caller's options string, so
 * an entry needs no copying back. That string must therefore keep its length and outlive the
 * sheet.
 */
#include "suite/TAVROPTS/option_sheet.h"

#include <algorithm>

#include "runtime/field_order.h"

namespace estimating::tavropts {
namespace {

constexpr int PURPOSE_ROW = 4;
constexpr int FIELD_COLUMN = 42;

}  // namespace

OptionSheet::OptionSheet(const OptionForm& form, std::string& options, bool dayFirst)
    : form_(form), options_(options), row_(PURPOSE_ROW - 1) {
  // Noted before the padding, after which the string is no longer empty. Defaults go only into a
  // new string, so earlier answers are kept.
  const bool fresh = options_.empty();
  options_ = LeftAligned(options_, form_.length);
  for (std::string& line : WrapText(form_.purpose, SHEET_WIDTH)) {
    captions_.push_back({{++row_, SHEET_COLUMN}, std::move(line)});
  }
  // Leaves a blank row: a purpose on rows 4 and 5 puts the first prompt on row 7.
  ++row_;
  for (const Prompt& prompt : form_.prompts) {
    const auto value = options_.begin() + prompt.position - 1;
    if (fresh) std::ranges::copy(prompt.defaultValue, value);
    // A stored character that is not among the choices, such as a blank, becomes the last letter:
    // N for "YN".
    if (prompt.kind == Kind::LETTER && std::ranges::count(prompt.letters, *value) == 0) {
      *value = prompt.letters.back();
    }
    AddPrompt(prompt, dayFirst);
  }
  if (dayFirst) ApplyDateOrder(fields_);
}

void OptionSheet::AddPrompt(const Prompt& prompt, bool dayFirst) {
  StartRow(prompt.text);
  switch (prompt.kind) {
    case Kind::NUMBER_RANGE:
    case Kind::CLASS_RANGE:
      return AddRange(prompt);
    case Kind::DATE:
      return AddDate(prompt, dayFirst);
    case Kind::PERCENT:
      AddField(prompt, 0,
               {.fieldType = FIELD_NUMBER,
                .fieldWidth = 3,
                .rightJustify = true,
                .lowLimit = "0",
                .highLimit = "999"});
      break;
    case Kind::LETTER:
      AddField(prompt, 0,
               {.fieldWidth = 1,
                .required = true,
                .upperCase = true,
                .allowedValues = std::string(prompt.letters)});
      break;
  }
  AddCaption(Concat("  ", prompt.legend));
}

// The second half lies one key width behind the first in the options string, and one row below it
// on the screen.
void OptionSheet::AddRange(const Prompt& prompt) {
  for (const int half : {0, 1}) {
    if (half == 1) StartRow("  through");
    if (prompt.kind == Kind::CLASS_RANGE) {
      AddField(prompt, half * CLASSIFICATION_KEY_WIDTH,
               {.fieldWidth = CLASSIFICATION_KEY_WIDTH, .upperCase = true});
      continue;
    }
    const int offset = half * ESTIMATE_KEY_WIDTH;
    AddField(prompt, offset, {.fieldWidth = CLIENT_WIDTH, .upperCase = true, .zeroFill = true});
    AddCaption("-");
    AddField(prompt, offset + CLIENT_WIDTH,
             {.fieldType = FIELD_NUMBER,
              .fieldWidth = NUMBER_WIDTH,
              .zeroFill = true,
              .lowLimit = "1",
              .highLimit = "9999"});
  }
  ++row_;
}

void OptionSheet::AddDate(const Prompt& prompt, bool dayFirst) {
  for (const FieldType part : {FIELD_DATE_MM, FIELD_DATE_DD, FIELD_DATE_YY}) {
    if (part != FIELD_DATE_MM) AddCaption("-");
    // Month, day and year are bound at offsets 0, 2 and 4. On the screen the three fields begin at
    // columns 42, 45 and 48, with dashes at 44 and 47.
    AddField(prompt, 2 * (part - FIELD_DATE_MM), {.fieldType = part, .fieldWidth = 2});
  }
  AddCaption(dayFirst ? "  DD-MM-YY" : "  MM-DD-YY");
}

void OptionSheet::StartRow(std::string_view text) {
  captions_.push_back({{++row_, SHEET_COLUMN}, std::string(text)});
  column_ = FIELD_COLUMN;
}

void OptionSheet::AddField(const Prompt& prompt, int offset, FieldDefinition field) {
  // Positions count from 1: position 33 with offset 2 and width 2 binds the bytes at indexes 34
  // and 35.
  field.boundTo.bytes = std::span(options_).subspan(prompt.position - 1 + offset, field.fieldWidth);
  field.fieldRow = row_;
  field.fieldColumn = column_;
  column_ += field.fieldWidth;
  fields_.push_back(std::move(field));
  // Added together with the field, so that one index serves both lists.
  helpTopics_.push_back(prompt.helpTopic);
}

void OptionSheet::AddCaption(std::string_view text) {
  captions_.push_back({{row_, column_}, std::string(text)});
  column_ += Length(text);
}

// Finds a field by the address of its first byte, so `position` must be where one begins. For a
// range that gives the first part.
int OptionSheet::FieldAt(int position) const {
  const auto field = std::ranges::find(fields_, &options_.at(position - 1),
                                       [](const auto& each) { return each.Value().data(); });
  return static_cast<int>(field - fields_.begin());
}

void OptionSheet::Show(Display& display) const {
  display.SetNormalColours();
  for (const auto& [place, text] : captions_) display.PrintAt(place.row, place.column, text);
  display.SetHighlightColours();
  for (const FieldDefinition& field : Fields().subspan(1)) {
    display.PrintAt(field.fieldRow, field.fieldColumn, field.Value());
  }
  display.SetNormalColours();
}

}  // namespace estimating::tavropts
