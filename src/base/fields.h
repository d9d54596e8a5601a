// Fixed-width fields, of which records are made. A record is a plain struct of such fields: its
// bytes are its stored image, and a new one is all blanks.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/decimal.h"
#include "base/error.h"
#include "base/strings.h"

namespace estimating {

template <class T>
concept TextLike = std::convertible_to<const T&, std::string_view>;

// Copies `text` into `field`, cut or filled with blanks on the right. The two may overlap.
inline void StoreText(std::span<char> field, std::string_view text) {
  const size_t kept = std::min(text.size(), field.size());
  std::char_traits<char>::move(field.data(), text.data(), kept);
  std::fill_n(field.data() + kept, field.size() - kept, ' ');
}

// `value` rounded to the cent and written right-aligned in `width` columns, with its two decimals
// or, where they do not fit, without those that are zeros. Nothing when it cannot be written so:
// an amount never gives up a cent to fit.
std::optional<std::string> AlignedAmount(const Decimal& value, int width);

// The kinds of number that a field may hold. Each says how a value is written into `width` places,
// right-aligned, or that it cannot be, and how the value is put in words when it cannot.

// Money, rates, percents and all else but hours: as AlignedAmount writes them.
struct AmountFigure {
  static std::optional<std::string> Written(const Decimal& value, int width);
  static std::string Shown(const Decimal& value) { return FormatAmount(value); }
};

// Hours, which give up decimals to fit when they are worked out: 1234.56 hours are 1234.6 in six
// places. Only a whole part too wide for the field cannot be written.
struct HoursFigure {
  static std::optional<std::string> Written(const Decimal& value, int width);
  static std::string Shown(const Decimal& value) { return FormatNumber(value.Rounded(2)); }
};

// Whole numbers: a task's hours and money as job trafficking keeps them, a quantity, a length. A
// fraction is never written.
struct WholeFigure {
  static std::optional<std::string> Written(const Decimal& value, int width);
  static std::string Shown(const Decimal& value) { return FormatNumber(value); }
};

// What every field is: exactly WIDTH characters.
template <int WIDTH>
class FixedField {
 public:
  FixedField() { Clear(); }

  std::string_view View() const { return {characters_.data(), characters_.size()}; }
  operator std::string_view() const { return View(); }
  std::span<char> Bytes() { return characters_; }

  void Clear() { characters_.fill(' '); }

  // Compares as if the shorter side were filled with blanks.
  template <TextLike Other>
  bool operator==(const Other& other) const {
    return TrimRight(View()) == TrimRight(other);
  }

 private:
  std::array<char, WIDTH> characters_;
};

// A code or free text, left-aligned. Whatever is assigned is padded or cut.
template <int WIDTH>
class Text : public FixedField<WIDTH> {
 public:
  Text() = default;
  template <TextLike Source>
  Text(const Source& text) {
    StoreText(this->Bytes(), text);
  }
};

// A number as decimal text, right-aligned, of the kind KIND. A blank field reads as zero. A figure
// that is worked out is written with a FigureWriter, which names the record when it does not fit.
template <int WIDTH, class KIND>
class DecimalText : public FixedField<WIDTH> {
 public:
  DecimalText() = default;

  // Takes a number's text as it is written, or by its value when that is too wide. What is worked
  // out from data is written with a FigureWriter instead, so a text that cannot be written at all
  // is a fault of the code that gave it.
  template <TextLike Source>
  DecimalText(const Source& text) {
    if (Length(Trim(text)) <= WIDTH) {
      StoreText(this->Bytes(), RightAligned(Trim(text), WIDTH));
      return;
    }
    const std::optional<std::string> written = KIND::Written(Decimal::Parse(text), WIDTH);
    if (!written) {
      throw Error(ERR_INTERNAL, Concat("The text \"", text, "\" is too wide for a field of ",
                                       std::to_string(WIDTH), " places."));
    }
    StoreText(this->Bytes(), *written);
  }

  Decimal Value() const { return Decimal::Parse(this->View()); }
};

template <int WIDTH>
using Number = DecimalText<WIDTH, AmountFigure>;

template <int WIDTH>
using Hours = DecimalText<WIDTH, HoursFigure>;

template <int WIDTH>
using WholeNumber = DecimalText<WIDTH, WholeFigure>;

// Writes worked-out figures into the number fields of one record. A figure that its field cannot
// hold is written in no other form: Write raises ERR_POSTING, in words that name the record, the
// field and the figure, and leaves the field as it was. The error names the record's file, for the
// error box, as no call to that file failed.
class FigureWriter {
 public:
  // `record` as the operator knows it, as in "Estimate 0002-0006, category 100".
  FigureWriter(std::string_view fileName, std::string record);

  // `fieldName` as the operator knows it, as in "amount" or "task hours".
  template <int WIDTH, class KIND>
  void Write(DecimalText<WIDTH, KIND>& field, std::string_view fieldName,
             const Decimal& value) const {
    Write(field.Bytes(), fieldName, value, {KIND::Written, KIND::Shown});
  }

 private:
  struct Kind {
    std::optional<std::string> (*written)(const Decimal& value, int width);
    std::string (*shown)(const Decimal& value);
  };
  void Write(std::span<char> field, std::string_view fieldName, const Decimal& value,
             Kind kind) const;

  std::string_view fileName_;
  std::string record_;
};

// Bytes of a record that this module carries along but never reads.
template <int WIDTH>
using Filler = FixedField<WIDTH>;

template <class T>
concept RecordLayout = std::is_trivially_copyable_v<T> && alignof(T) == 1;

// The whole record as one text.
template <RecordLayout Record>
std::string_view RecordText(const Record& record) {
  return {reinterpret_cast<const char*>(&record), sizeof record};
}

template <RecordLayout Record>
std::span<char> RecordBytes(Record& record) {
  return {reinterpret_cast<char*>(&record), sizeof record};
}

// The record whose image is `text`, padded or cut.
template <RecordLayout Record>
Record RecordFrom(std::string_view text) {
  Record record;
  StoreText(RecordBytes(record), text);
  return record;
}

}  // namespace estimating
