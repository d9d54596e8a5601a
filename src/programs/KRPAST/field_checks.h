// The checks on the four codes of the form, and the names and notes that they show.
#pragma once

#include "entry/form.h"
#include "entry/hooks.h"
#include "programs/KRPAST/history_names.h"

namespace estimating::krpast {

class FieldChecks {
 public:
  FieldChecks(Display& display, DataFiles& files, Form& form, HistoryNames& names)
      : display_(display), files_(files), form_(form), names_(names) {}

  void ReadControlRecord();

  // A field that takes no input is never refused, since nobody could put it right.
  AbortFlag CheckHistoryField(int field);

  // Only agency time has hours. True when `category` is such.
  bool ApplyHoursRule(std::string_view category);

  // The name or description beside a code.
  void ShowName(int field);

 private:
  bool CheckClassification();
  bool CheckCategory();
  bool CheckClient();
  void CheckJob();
  int CountHistoryGroup();
  std::string NameOf(int field);
  void ShowNote(int row, int column, std::string_view text);

  Display& display_;
  DataFiles& files_;
  Form& form_;
  HistoryNames& names_;
  const EstimateHistoryRecord& record_ = files_.AccessEstimateHistoryFile().Buffer();
  CategoryRange categoryType1_;
  int weightingFactor_ = 0;
};

}  // namespace estimating::krpast
