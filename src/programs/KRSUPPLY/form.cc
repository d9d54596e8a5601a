/*
 * Builds the one-page form for a vendor estimate from the screen text and the fields bound to the
 * record. The fields are added in four steps, heading, vendors, quantities and amounts, and this
 * order gives them the numbers that the Field enum expects. Rows and columns must agree with the
 * underscores in the text, whose first line falls on row 3.
 */
#include "programs/KRSUPPLY/form.h"

#include "entry/field_kinds.h"

namespace estimating::krsupply {
namespace {

using Fields = std::vector<FieldDefinition>;

constexpr int FIRST_VENDOR_ROW = 11;
constexpr int FIRST_AMOUNT_ROW = 20;
// Amounts start one or two columns to the left of the quantity they belong to, and the gaps are
// uneven, so each has its own list of columns.
constexpr std::array<int, QUANTITY_COUNT> QUANTITY_COLUMNS{18, 31, 44, 58, 72};
constexpr std::array<int, QUANTITY_COUNT> AMOUNT_COLUMNS{17, 30, 42, 57, 71};

std::vector<std::string> ScreenLines() {
  return {
      "",
      " Client No.    ____",
      " Estimate No.  ____",
      " Billing Cat.  ___",
      " Description   ____________________________________________",
      " Mark-up the Amount Entered  _ (Y/N)",
      "",
      "Vendor Code /Name",
      "  1: ____  _________________________",
      "  2: ____  _________________________",
      "  3: ____  _________________________",
      "",
      "                            Quantity",
      "",
      "              1: ________  2: ________  3: ________   4: ________   5: ________",
      "",
      "                                   ─Estimated Amounts─",
      "  1.            _________    _________   _________      _________     _________",
      "  2.            _________    _________   _________      _________     _________",
      "  3.            _________    _________   _________      _________     _________",
      FORM_END_MARKER,
  };
}

Fields HeadingFields(VendorEstimateRecord& record) {
  return {
      Required(ZeroFilledCode(record.clientCode, 4, 16)),
      Required(Digits(record.estimateNumber, 5, 16, "1", "9999")),
      Required(Digits(record.billingCategory, 6, 16)),
      FreeText(record.description, 7, 16),
      Choice(record.markupEnteredAmount, 8, 30, "YN"),
  };
}

// Code and name must alternate, as VendorBlock takes the name to be the field right after the
// code.
void AddVendorFields(Fields& fields, VendorEstimateRecord& record) {
  int row = FIRST_VENDOR_ROW;
  for (VendorQuote& quote : record.vendors) {
    fields.push_back(Code(quote.vendorCode, row, 6));
    fields.push_back(FreeText(quote.vendorName, row, 12));
    ++row;
  }
}

void AddQuantityFields(Fields& fields, VendorEstimateRecord& record) {
  for (int quantity = 0; quantity < QUANTITY_COUNT; ++quantity) {
    fields.push_back({.boundTo = record.quantities[quantity],
                      .fieldType = FIELD_NUMBER,
                      .fieldRow = 17,
                      .fieldColumn = QUANTITY_COLUMNS[quantity],
                      .rightJustify = true,
                      .lowLimit = "1",
                      .highLimit = "99999999"});
  }
}

// All five amounts of a vendor come before those of the next, so that VendorBlock can find them as
// one run. For the second vendor, whose code is field 8, it starts at 17 + (8 - 6) / 2 * 5 = 22
// and ends at 26.
void AddAmountFields(Fields& fields, VendorEstimateRecord& record) {
  int row = FIRST_AMOUNT_ROW;
  for (VendorQuote& quote : record.vendors) {
    for (int quantity = 0; quantity < QUANTITY_COUNT; ++quantity) {
      fields.push_back(Figure(quote.amounts[quantity], row, AMOUNT_COLUMNS[quantity]));
    }
    ++row;
  }
}

}  // namespace

FormDefinition VendorEstimateForm(VendorEstimateRecord& record) {
  FormDefinition form{.formTitle = "Vendor Estimates",
                      .screenLines = ScreenLines(),
                      .fields = HeadingFields(record)};
  // These calls must stay in this order: they make fields 6 to 11, then 12 to 16, then the amounts
  // from 17.
  AddVendorFields(form.fields, record);
  AddQuantityFields(form.fields, record);
  AddAmountFields(form.fields, record);
  return form;
}

}  // namespace estimating::krsupply
