#include "runtime/field_order.h"

#include <utility>

namespace estimating {
namespace {

bool BeginsPair(FieldTable fields, int field, FieldType month, FieldType day) {
  return field >= 1 && field + 1 < std::ssize(fields) && fields[field].fieldType == month &&
         fields[field + 1].fieldType == day;
}

// The field whose turn is `turn`, and equally the turn of a field: they differ only where a day is
// typed before its month.
int InTurn(FieldTable fields, int turn, bool dayFirst) {
  if (dayFirst && BeginsPair(fields, turn, FIELD_DATE_MM, FIELD_DATE_DD)) return turn + 1;
  if (dayFirst && BeginsPair(fields, turn - 1, FIELD_DATE_MM, FIELD_DATE_DD)) return turn - 1;
  return turn;
}

}  // namespace

void ApplyDateOrder(std::span<FieldDefinition> fields) {
  for (int field = 1; field < std::ssize(fields); ++field) {
    if (BeginsPair(fields, field, FIELD_DATE_MM, FIELD_DATE_DD) ||
        BeginsPair(fields, field, FIELD_TODAY_MM, FIELD_TODAY_DD)) {
      std::swap(fields[field].fieldColumn, fields[field + 1].fieldColumn);
    }
  }
}

int ChooseFirstField(FieldTable fields, bool dayFirst) { return InTurn(fields, 1, dayFirst); }

int ChooseNextField(FieldTable fields, int currentField, CursorMove cursorMove, bool dayFirst) {
  const int currentTurn = InTurn(fields, currentField, dayFirst);
  if (!IsBackward(cursorMove)) return InTurn(fields, currentTurn + 1, dayFirst);

  const int currentPage = fields[currentField].fieldPage;
  int chosen = currentField;
  for (int turn = currentTurn - 1; turn >= 1; --turn) {
    const int field = InTurn(fields, turn, dayFirst);
    if (!TakesInput(fields[field].fieldType)) continue;
    if (cursorMove == CURSOR_PREVIOUS_FIELD) return field;
    // PgUp stops at the top of the nearest earlier page that takes input.
    const int chosenPage = fields[chosen].fieldPage;
    if (cursorMove == CURSOR_PREVIOUS_PAGE && chosenPage < currentPage &&
        fields[field].fieldPage < chosenPage) {
      break;
    }
    chosen = field;
  }
  return chosen;
}

}  // namespace estimating
