#include "programs/KRSUPPLY/vendor_markup.h"

#include "base/print_template.h"
#include "pricing/rates.h"

namespace estimating::krsupply {
namespace {

constexpr Box GROSS_BOX{.top = 9, .left = 52, .width = 28, .height = 6};

}  // namespace

Decimal LookUpMarkupRate(DataFiles& files, const EstimateMasterRecord& estimate,
                         const BillingCategoryRecord& category) {
  if (category.categoryKind != KIND_WITH_MARKUP) return estimate.markupPercent.Value();
  const auto agreed = LookUpAgreedMarkup(files, estimate, category.categoryCode);
  if (agreed && !IsBlank(*agreed)) return agreed->Value();
  const Decimal own = category.Markup().categoryMarkupRate.Value();
  return own > 0 ? own : estimate.markupPercent.Value();
}

void ShowGrossBox(Display& display, const Decimal& vendorAmount, const Decimal& markupRate,
                  const Decimal& gross) {
  display.Sound(TONE_600);
  DrawFramedBox(display, display.GetPalette().normalColours, GROSS_BOX);
  display.SetStatusColours();
  int row = GROSS_BOX.top;
  for (const std::string& line : {FillTemplate("Vendor Amt.  #,###,###.##", vendorAmount),
                                  FillTemplate("Times Markup        ##.##%", markupRate),
                                  FillTemplate("Gross Bill  ##,###,###.##", gross)}) {
    display.PrintAt(++row, GROSS_BOX.left + 1, line);
  }
  display.SetNormalColours();
}

void ClearGrossBox(Display& display) {
  display.SetNormalColours();
  for (int row = GROSS_BOX.top; row <= GROSS_BOX.Bottom(); ++row) {
    display.ClearRow(row, GROSS_BOX.left, SCREEN_COLUMNS);
  }
}

}  // namespace estimating::krsupply
