// The form "Open Estimates": the estimate on its first page, its media on the second.
#pragma once

#include "entry/form.h"
#include "records/estimate_records.h"

namespace estimating::krheader {

enum Field {
  CLIENT = 1,
  JOB,
  ESTIMATE,
  CLASSIFICATION,
  CAMPAIGN,
  CAMPAIGN_DESCRIPTION,
  EXECUTIVE,
  JOB_DESCRIPTION,
  JOB_TITLE_1,
  JOB_TITLE_2,
  DESCRIPTION_1,
  DESCRIPTION_2,
  DESCRIPTION_3,
  OPENED_MONTH,
  OPENED_DAY,
  OPENED_YEAR,
  MARKUP_HOW,
  MARKUP_PERCENT,
  DUE_MONTH,
  DUE_DAY,
  DUE_YEAR,
  BUDGET,
  DETAIL_LEVEL_1,
  DETAIL_LEVEL_2,
  DETAIL_LEVEL_3,
  DETAIL_LEVEL_4,
  RECALCULATE_HOW,
  FIXED_RATE,

  // The second page begins with copies that say whose it is.
  CLIENT_COPY,
  ESTIMATE_COPY,
  CLASSIFICATION_COPY,
  MEDIA_TYPE_1,
  MEDIA_AMOUNT_1,
  CONTRACT_1,
  MEDIA_1_DESCRIPTION_1,
  MEDIA_1_DESCRIPTION_2,
  MEDIA_1_DESCRIPTION_3,
  MEDIA_TYPE_2,
  MEDIA_AMOUNT_2,
  CONTRACT_2,
  MEDIA_2_DESCRIPTION_1,
  MEDIA_2_DESCRIPTION_2,
  MEDIA_2_DESCRIPTION_3,
  CHANGED_MONTH,
  CHANGED_DAY,
  CHANGED_YEAR,
  CHANGED_HOUR,
  CHANGED_MINUTE,
};

// Where the name that goes with a code is printed, on the code's row.
inline constexpr int LOOKUP_COLUMN = 35;

// The form, laid over `estimate`.
FormDefinition OpenEstimatesForm(EstimateMasterRecord& estimate);

}  // namespace estimating::krheader
