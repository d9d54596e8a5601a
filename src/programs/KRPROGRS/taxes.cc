#include "programs/KRPROGRS/taxes.h"

namespace estimating::krprogrs {
namespace {

// The categories count down as the letters go on: A is 997 and R is 980.
constexpr int FIRST_TAX_CATEGORY = 997;
constexpr int LAST_TAX_CATEGORY = 980;

}  // namespace

TaxSet TaxesFlagged(std::string_view taxFlags) {
  TaxSet taxes;
  for (size_t tax = 0; tax < std::min(TAX_COUNT, taxFlags.size()); ++tax) {
    taxes[tax] = taxFlags[tax] == 'Y';
  }
  return taxes;
}

TaxTable LoadTaxTable(DataFile<TaxTableRecord>& file) {
  TaxTable table;
  for (size_t tax = 0; tax < TAX_COUNT; ++tax) {
    if (const auto record = file.Find(TAX_LETTERS.substr(tax, 1))) {
      table[tax] = Tax{record->percent.Value() / 100, record->codeLetters};
    }
  }
  return table;
}

void TaxBases::Add(const TaxSet& taxes, const Decimal& amount) {
  for (size_t tax = 0; tax < TAX_COUNT; ++tax) {
    if (taxes[tax]) taxBase_[tax] += amount;
  }
}

Decimal TaxBases::TaxFor(int category, const TaxTable& table) {
  if (category < LAST_TAX_CATEGORY || category > FIRST_TAX_CATEGORY) return 0;
  const size_t tax = FIRST_TAX_CATEGORY - category;
  if (!table[tax]) return 0;
  AddTaxOnTax(tax, table[tax]->codeLetters, table);
  return taxBase_[tax] * table[tax]->taxFactor;
}

// A tax that applies to nothing of the job is not levied on other taxes either.
void TaxBases::AddTaxOnTax(size_t tax, std::string_view codeLetters, const TaxTable& table) {
  if (taxBase_[tax] == 0 || holdsTaxOnTax_[tax]) return;
  holdsTaxOnTax_.set(tax);
  for (size_t other = 0; other < TAX_COUNT; ++other) {
    if (table[other] && codeLetters.find(TAX_LETTERS[other]) != std::string_view::npos) {
      taxBase_[tax] += taxBase_[other] * table[other]->taxFactor;
    }
  }
}

}  // namespace estimating::krprogrs
