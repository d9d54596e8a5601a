#include "programs/KRSUPPLY/form.h"

namespace estimating::krsupply {
namespace {

using Fields = std::vector<FieldDefinition>;

constexpr int FIRST_VENDOR_ROW = 11;
constexpr int FIRST_AMOUNT_ROW = 20;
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
      " Vendor Code /Name",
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
      {.boundTo = record.clientCode,
       .fieldRow = 4,
       .fieldColumn = 16,
       .required = true,
       .upperCase = true,
       .zeroFill = true,
       .rightJustify = true},
      {.boundTo = record.estimateNumber,
       .fieldType = FIELD_NUMBER,
       .fieldRow = 5,
       .fieldColumn = 16,
       .required = true,
       .zeroFill = true,
       .rightJustify = true,
       .lowLimit = "1",
       .highLimit = "9999"},
      {.boundTo = record.billingCategory,
       .fieldType = FIELD_NUMBER,
       .fieldRow = 6,
       .fieldColumn = 16,
       .required = true,
       .zeroFill = true,
       .rightJustify = true},
      {.boundTo = record.description, .fieldRow = 7, .fieldColumn = 16},
      {.boundTo = record.markupEnteredAmount,
       .fieldRow = 8,
       .fieldColumn = 30,
       .required = true,
       .upperCase = true,
       .defaultValue = "Y",
       .allowedValues = "YN"},
  };
}

void AddVendorFields(Fields& fields, VendorEstimateRecord& record) {
  int row = FIRST_VENDOR_ROW;
  for (VendorQuote& quote : record.vendors) {
    fields.push_back(
        {.boundTo = quote.vendorCode, .fieldRow = row, .fieldColumn = 6, .upperCase = true});
    fields.push_back({.boundTo = quote.vendorName, .fieldRow = row, .fieldColumn = 12});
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

void AddAmountFields(Fields& fields, VendorEstimateRecord& record) {
  int row = FIRST_AMOUNT_ROW;
  for (VendorQuote& quote : record.vendors) {
    for (int quantity = 0; quantity < QUANTITY_COUNT; ++quantity) {
      fields.push_back({.boundTo = quote.amounts[quantity],
                        .fieldType = FIELD_NUMBER,
                        .fieldRow = row,
                        .fieldColumn = AMOUNT_COLUMNS[quantity],
                        .decimalsOrHidden = 2,
                        .rightJustify = true});
    }
    ++row;
  }
}

}  // namespace

FormDefinition VendorEstimateForm(VendorEstimateRecord& record) {
  FormDefinition form{.formTitle = "Vendor Estimates",
                      .screenLines = ScreenLines(),
                      .fields = HeadingFields(record)};
  AddVendorFields(form.fields, record);
  AddQuantityFields(form.fields, record);
  AddAmountFields(form.fields, record);
  return form;
}

}  // namespace estimating::krsupply
