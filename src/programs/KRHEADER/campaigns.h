// The campaign that an estimate belongs to. Its description is kept in the client's campaign file,
// and typing one on the form creates or renames the campaign. In an agency that keeps no
// campaigns, the two fields are free text and nothing here acts.
#pragma once

#include "entry/form_view.h"
#include "records/data_files.h"

namespace estimating::krheader {

class Campaigns {
 public:
  Campaigns(const SessionParameters& parameters, DataFiles& files, FormView& view)
      : campaignsOn_(parameters.campaignFlag == '1'), files_(files), view_(view) {}

  // Whenever the form starts on an estimate: what was typed for another is not for this one.
  void ForgetChange() { campaignChanged_ = false; }

  // A new code brings its description, or a blank to be filled in.
  void CheckCampaignCode(bool changed);
  // A code needs a description, and a description a code.
  AbortFlag CheckCampaignDescription(bool changed);

  // Gives the estimate the description that its campaign has now.
  void ShowCampaignDescription();

  // Stores a description that was changed. Part of the transaction that saves the estimate.
  void WriteCampaign();

 private:
  std::string CampaignKey() const { return Concat(estimate_.clientCode, estimate_.campaignCode); }

  bool campaignsOn_;
  DataFiles& files_;
  FormView& view_;
  EstimateMasterRecord& estimate_ = files_.AccessEstimateMasterFile().Buffer();
  bool campaignChanged_ = false;
};

}  // namespace estimating::krheader
