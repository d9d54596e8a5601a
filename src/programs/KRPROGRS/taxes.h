// The taxes on what a job was billed. Each has a letter, and a billing category that stands for it.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string_view>

#include "records/billing_records.h"
#include "records/data_file.h"

namespace estimating::krprogrs {

inline constexpr size_t TAX_COUNT = TAX_LETTERS.size();

// A set of taxes, by their places in TAX_LETTERS.
using TaxSet = std::bitset<TAX_COUNT>;

// The taxes that have a "Y" in the flags of a client, job or category.
TaxSet TaxesFlagged(std::string_view taxFlags);

struct Tax {
  Decimal taxFactor;
  Text<TAX_COUNT> codeLetters;  // the taxes on which this one is levied too
};

// A letter without a record has no tax.
using TaxTable = std::array<std::optional<Tax>, TAX_COUNT>;

TaxTable LoadTaxTable(DataFile<TaxTableRecord>& file);

// The amounts on which one job's taxes are levied.
class TaxBases {
 public:
  void Add(const TaxSet& taxes, const Decimal& amount);

  // The tax that `category` stands for, not rounded; 0 when it stands for none. Its base keeps the
  // taxes that it is levied on, so a tax that is asked for later is levied on those as well.
  Decimal TaxFor(int category, const TaxTable& table);

 private:
  void AddTaxOnTax(size_t tax, std::string_view codeLetters, const TaxTable& table);

  std::array<Decimal, TAX_COUNT> taxBase_;
  TaxSet holdsTaxOnTax_;  // two estimates of a job must not add it twice
};

}  // namespace estimating::krprogrs
