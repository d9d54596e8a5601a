/*
 * Keeps an estimate's campaign code and description in step with the campaign file. A changed code
 * fetches the stored description, while a typed description is remembered in campaignChanged_
 * until WriteCampaign stores it. That flag is raised only while campaigns are in use, so
 * WriteCampaign needs no test of campaignsOn_.
 */
#include "programs/KRHEADER/campaigns.h"

#include "programs/KRHEADER/form.h"

namespace estimating::krheader {

void Campaigns::CheckCampaignCode(bool changed) {
  if (!campaignsOn_ || !changed || IsBlank(estimate_.campaignCode)) return;
  // The stored description replaces whatever was typed, so the earlier change must not be written
  // under the new code.
  ForgetChange();
  ShowCampaignDescription();
  view_.ShowField(CAMPAIGN_DESCRIPTION);
}

AbortFlag Campaigns::CheckCampaignDescription(bool changed) {
  if (!campaignsOn_) return ABORT_NONE;
  if (changed) campaignChanged_ = true;
  const bool paired = IsBlank(estimate_.campaignCode) == IsBlank(estimate_.campaignDescription);
  return paired ? ABORT_NONE : ABORT_REJECT;
}

void Campaigns::ShowCampaignDescription() {
  if (!campaignsOn_) return;
  estimate_.campaignDescription = files_.AccessCampaignFile().LookUp(CampaignKey()).description;
}

void Campaigns::WriteCampaign() {
  if (!campaignChanged_ || IsBlank(estimate_.campaignCode)) return;
  auto& campaigns = files_.AccessCampaignFile();
  const bool exists = campaigns.ReadEqual(CampaignKey());
  campaigns->description = estimate_.campaignDescription;
  campaigns.Require(exists ? OP_UPDATE : OP_INSERT);
}

}  // namespace estimating::krheader
