// A small program on the shell, for its tests: two pages over the history file.
#pragma once

#include <string>
#include <vector>

#include "entry/entry_program.h"
#include "support/station.h"

namespace estimating::cards {

// Field numbers count from 1 and must keep the order of the fields in CardForm, because tests and
// hooks address fields of the form by these names.
enum Field { CLASS = 1, CATEGORY, MONTH, DAY, YEAR, CLIENT, HOURS, AMOUNT };

// The form is bound to the fields of the card passed in and works on them directly, so the card
// must outlive the form.
inline FormDefinition CardForm(EstimateHistoryRecord& card) {
  // Takes the part by reference, so that the definition is bound to the record's own field and not
  // to a copy that ends with the call.
  const auto datePart = [](Text<2>& part, FieldType type, int column) {
    return FieldDefinition{.boundTo = part,
                           .fieldType = type,
                           .fieldRow = 5,
                           .fieldColumn = column,
                           .required = true,
                           .zeroFill = true,
                           .defaultValue = TODAY_DEFAULT};
  };
  // The first line of a page stands on screen row 3, and pages count from 0, so Hours is on row 3
  // of page 1. Rows and columns of the fields must match the underscores: the date's blanks begin
  // in columns 10, 13 and 16.
  return {
      .formTitle = "Cards",
      .screenLines = {"Class    ______", "Category ___", "Date     __-__-__", "Client   ____",
                      PAGE_END_MARKER, "Hours    ______", "Amount   ___________", FORM_END_MARKER},
      .fields =
          {
              {.boundTo = card.classificationCode,
               .fieldRow = 3,
               .fieldColumn = 10,
               .required = true,
               .upperCase = true},
              {.boundTo = card.billingCategory,
               .fieldType = FIELD_NUMBER,
               .fieldRow = 4,
               .fieldColumn = 10,
               .zeroFill = true,
               .lowLimit = "1",
               .highLimit = "999"},
              datePart(card.billingMonth, FIELD_DATE_MM, 10),
              datePart(card.billingDay, FIELD_DATE_DD, 13),
              datePart(card.billingYear, FIELD_DATE_YY, 16),
              {.boundTo = card.clientCode, .fieldRow = 6, .fieldColumn = 10, .zeroFill = true},
              {.boundTo = card.hours,
               .fieldPage = 1,
               .fieldType = FIELD_NUMBER,
               .fieldRow = 3,
               .fieldColumn = 10,
               .decimalsOrHidden = 2,
               .rightJustify = true},
              {.boundTo = card.amount,
               .fieldPage = 1,
               .fieldType = FIELD_NUMBER,
               .fieldRow = 4,
               .fieldColumn = 10,
               .decimalsOrHidden = 2,
               .rightJustify = true},
          },
  };
}

class CardsProgram : public EntryProgram {
 public:
  explicit CardsProgram(Frame& frame, EntryOptions options = {.programName = "CARDS"})
      : EntryProgram(frame, options) {}

 protected:
  Form& FirstForm() override { return form_; }

  // Only the client code has a file to look up in; the other fields answer with a null pointer.
  LookupChoice SelectLookupFile(int field) override {
    return {.file = field == CLIENT ? &files_.AccessClientFile() : nullptr};
  }

  // Must stay declared before form_, since members are initialized in the order of their
  // declaration and the form is built on this file's buffer.
  DataFile<EstimateHistoryRecord>& cards_ = files_.AccessEstimateHistoryFile();
  Form form_{cards_, CardForm(cards_.Buffer())};
};

// A card with the date that the form fills in by default at the test station. Fields not named
// here, such as the hours, stay blank, and tests count on that.
inline EstimateHistoryRecord Card(std::string_view classification, std::string_view amount = "") {
  return {.classificationCode = classification,
          .billingCategory = "001",
          .amount = amount,
          .billingMonth = "12",
          .billingDay = "21",
          .billingYear = "87"};
}

// The other test files give this fixture a name of their own with a using declaration, so that
// their tests are listed under that name. Each test gets a fresh station.
class Cards : public testing::Test {
 protected:
  void AddThree() {
    for (const char* name : {"ADVERT", "BROCH", "POSTER"}) station.Add(Card(name, "10.00"));
  }
  // Needs at least one stored record.
  EstimateHistoryRecord First() { return station.All<EstimateHistoryRecord>().at(0); }
  // The codes come without the blanks that fill up their field, in the order in which the station
  // lists the records, so a test can compare both content and order.
  std::vector<std::string> Classes() {
    std::vector<std::string> names;
    for (const auto& card : station.All<EstimateHistoryRecord>()) {
      names.emplace_back(Trim(card.classificationCode));
    }
    return names;
  }

  Station station;
};

}  // namespace estimating::cards
