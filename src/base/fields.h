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

// Writes `value` into `field` as AlignedAmount does. Raises ERR_POSTING when it does not fit.
void StoreNumber(std::span<char> field, const Decimal& value);

// Writes hours right-aligned into `field`, with as many of two decimals as fit. Raises ERR_POSTING
// when the whole part does not fit.
void StoreHours(std::span<char> field, const Decimal& value);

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

// A number as decimal text, right-aligned, which STORE writes from a value. A blank field reads as
// zero.
template <int WIDTH, void (*STORE)(std::span<char>, const Decimal&)>
class DecimalText : public FixedField<WIDTH> {
 public:
  DecimalText() = default;
  DecimalText(const Decimal& value) { STORE(this->Bytes(), value); }

  // Takes a number's text as it is written, or by its value when that is too wide.
  template <TextLike Source>
  DecimalText(const Source& text) {
    if (Length(Trim(text)) <= WIDTH) {
      StoreText(this->Bytes(), RightAligned(Trim(text), WIDTH));
    } else {
      STORE(this->Bytes(), Decimal::Parse(text));
    }
  }

  Decimal Value() const { return Decimal::Parse(this->View()); }
};

// Money, rates, percents and all else but hours: a value is written exactly, or not at all.
template <int WIDTH>
using Number = DecimalText<WIDTH, StoreNumber>;

// Hours, which give up decimals to fit when they are worked out: 1234.56 hours are 1234.6 in six
// places.
template <int WIDTH>
using Hours = DecimalText<WIDTH, StoreHours>;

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
