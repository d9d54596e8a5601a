// The files that the form's codes refer to: the names beside the codes, and the look-up windows.
#pragma once

#include <optional>
#include <string_view>

#include "entry/form.h"
#include "entry/hooks.h"
#include "frame/display.h"
#include "records/data_files.h"

namespace estimating::krheader {

class FieldLookups {
 public:
  FieldLookups(Display& display, DataFiles& files, Form& form)
      : display_(display), files_(files), form_(form) {}

  // Prints the name that goes with the field, if it has one. False for a code that a new estimate
  // cannot use; the text then says why.
  bool ShowFieldLookups(int field);

  LookupChoice SelectLookupFile(int field);

  // Brings the copies at the head of the second page up to date.
  void CopyKeysToSecondPage();

 private:
  std::optional<Place> PlaceOfText(int field) const;
  CodeName LookUp(int field);
  CodeName LookUpClassification(std::string_view code);
  CodeName LookUpMediaType(std::string_view code);

  Display& display_;
  DataFiles& files_;
  Form& form_;
};

}  // namespace estimating::krheader
