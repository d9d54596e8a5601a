// The module's one control record.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "base/fields.h"

namespace estimating {

inline constexpr int CATEGORY_GROUP_COUNT = 4;

struct CategoryRange {
  Text<3> from;
  Text<3> to;

  // Compares by value, a blank bound being 0.
  bool Holds(int category) const {
    return IntegerOf(from) <= category && category <= IntegerOf(to);
  }
};

// A heading of the estimate and the billing categories that go under it.
struct CategoryGroup {
  Text<30> phrase;
  std::array<CategoryRange, 2> ranges;
};

// The lines of the page on which the parts of a printed estimate go.
struct PrintLayout {
  Text<2> linesPerPage;
  Text<2> firstLineToUse;
  Text<2> lastDetailLine;
  Text<2> titleLine;
  Text<2> companyNameLine;
  Text<2> clientEstimateLine;
  Text<2> firstColumnHeadingLine;
  Text<2> firstDescriptionLine;
  Text<2> firstFooterLine;
  Text<2> firstSignatureLine;
};

struct EstimatingControlRecord {
  static constexpr std::string_view FILE_NAME = "KRCONTRL";

  std::array<CategoryGroup, CATEGORY_GROUP_COUNT> groups;
  Text<30> mediaPhrase1;
  Text<30> mediaPhrase2;
  std::array<Text<1>, CATEGORY_GROUP_COUNT> groupDetailLevels;
  Text<2> weightingFactor;  // how many history records go into an average, 1 to 40
  PrintLayout printLayout;
  Text<50> companyAddressLine1;
  Text<50> companyAddressLine2;
  Text<50> companyAddressLine3;
  Text<50> companyAddressLine4;
  Text<50> companyAddressLine5;
  Text<30> estimateTitleLine1;
  Text<30> estimateTitleLine2;
  Text<30> estimateTitleLine3;
  Text<77> columnHeading1;
  Text<47> columnHeading2;
  Text<47> columnHeading3;
  Text<30> estimateTotalPhrase;
  Text<64> footerLine1;
  Text<64> footerLine2;
  Text<64> footerLine3;
  Text<64> signatureLine1;
  Text<64> signatureLine2;
  Text<64> signatureLine3;
  CategoryRange categoryType1;  // agency time
  CategoryRange categoryType2;  // purchases, which are marked up
  CategoryRange categoryType3;
  Text<3> excludedCategory1;  // not posted to the history
  Text<3> excludedCategory2;
  Text<3> specialCategory;
  Number<4> averageTimeRounding;  // in hours
  Text<1> roundToDollar;
  Text<1> defaultJobStatus;

  // The first group, 1 to 4, with a range that holds `category`. A range from 0 holds nothing.
  std::optional<int> GroupOf(int category) const;
};
static_assert(sizeof(EstimatingControlRecord) == 1212);

}  // namespace estimating
