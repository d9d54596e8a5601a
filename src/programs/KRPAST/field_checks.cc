/*
 * Checks the codes of a history record as they are entered, and shows names beside them and notes
 * below the window. CheckHistoryField shows the name first and then runs the check of that field,
 * so a refused code still has its lookup on the screen. The checks read record_, the buffer of the
 * history file. ReadControlRecord has to run before them, since the hours rule and the weight
 * factor note use what it reads.
 */
#include "programs/KRPAST/field_checks.h"

#include "base/print_template.h"
#include "programs/KRPAST/history_form.h"

namespace estimating::krpast {
namespace {

constexpr int NAME_COLUMN = 30;
constexpr int LEFT_NOTE_COLUMN = 2;
constexpr int RIGHT_NOTE_COLUMN = 35;

}  // namespace

void FieldChecks::ReadControlRecord() {
  const auto control = files_.AccessEstimatingControlFile().Only();
  categoryType1_ = control.categoryType1;
  weightingFactor_ = IntegerOf(control.weightingFactor);
}

AbortFlag FieldChecks::CheckHistoryField(int field) {
  ShowName(field);
  // Stays true for a field without a check and for the job, so neither is ever refused.
  bool sound = true;
  if (field == CLASSIFICATION) sound = CheckClassification();
  if (field == CATEGORY) sound = CheckCategory();
  if (field == CLIENT) sound = CheckClient();
  if (field == JOB) CheckJob();
  return sound || !TakesInput(form_[field].fieldType) ? ABORT_NONE : ABORT_REJECT;
}

bool FieldChecks::CheckClassification() {
  // CheckCategory puts the history count on this same row, so clearing it also removes the count
  // of the group shown before.
  display_.ClearRow(SUMMARY_ROW);
  ShowNote(SUMMARY_ROW, 10, FillTemplate("Weight Factor = ###", Decimal(weightingFactor_)));
  return files_.AccessClassificationFile().Find(record_.classificationCode).has_value();
}

// ApplyHoursRule stands first in the condition because it must set the type of the hours field
// every time, even when the category takes no input. The hours are emptied only if the category
// can be typed and is not time.
bool FieldChecks::CheckCategory() {
  // Hours typed for another category could no longer be taken out of a new record.
  if (!ApplyHoursRule(record_.billingCategory) && TakesInput(form_[CATEGORY].fieldType)) {
    form_.SetValue(HOURS, "");
  }
  // Removes the refusal of an earlier category before this one is judged.
  display_.ClearRow(NOTE_ROW);
  if (!names_.KnowsCategory(record_)) return false;
  const auto classification = files_.AccessClassificationFile().LookUp(record_.classificationCode);
  if (!classification.Lists(record_.billingCategory)) {
    ShowNote(NOTE_ROW, LEFT_NOTE_COLUMN, "Not in classification");
    return false;
  }
  // Reached only by a category that is both known and listed in the classification, so a refused
  // one gets no count.
  ShowNote(SUMMARY_ROW, RIGHT_NOTE_COLUMN,
           FillTemplate("Total History records = #### ", Decimal(CountHistoryGroup())));
  return true;
}

bool FieldChecks::ApplyHoursRule(std::string_view category) {
  const bool isTime = categoryType1_.Holds(IntegerOf(category));
  form_[HOURS].fieldType = isTime ? FIELD_NUMBER : FIELD_DISPLAY_ONLY;
  return isTime;
}

int FieldChecks::CountHistoryGroup() {
  const std::string group = GroupKeyOf(record_);
  int count = 0;
  // Walking leaves the file's buffer alone, so record_ still holds the entry being checked.
  for ([[maybe_unused]] const auto& entry : files_.AccessEstimateHistoryFile().Walk(group)) ++count;
  return count;
}

bool FieldChecks::CheckClient() {
  DataFile<ClientRecord>& clients = files_.AccessClientFile();
  const bool found = clients.ReadEqual(record_.clientCode);
  ShowNote(NOTE_ROW, LEFT_NOTE_COLUMN,
           Concat("Client ", record_.clientCode, "  ", Left(clients->clientName, 20)));
  return found;
}

// The history outlives the jobs it came from, so an unknown one is only pointed out.
void FieldChecks::CheckJob() {
  DataFile<JobRecord>& jobs = files_.AccessJobFile();
  if (!jobs.ReadEqual(JobKeyOf(record_))) display_.Beep();
  ShowNote(NOTE_ROW, RIGHT_NOTE_COLUMN,
           Concat("Job ", record_.jobNumber, "  ", Left(jobs->jobTitleLine1, 28)));
}

void FieldChecks::ShowName(int field) {
  // Relies on the order of enum Field: the hours, amount and date fields come after JOB and have
  // no name to show.
  if (field > JOB) return;
  // A blank code is given an empty text without a lookup.
  ShowNote(form_[field].fieldRow, NAME_COLUMN, IsBlank(form_.Value(field)) ? "" : NameOf(field));
}

std::string FieldChecks::NameOf(int field) {
  if (field == CATEGORY) return names_.CategoryName(record_);
  if (field == CLIENT) return names_.ClientName(record_);
  if (field == JOB) return names_.JobTitle(record_);
  // Only the classification is left here, since ShowName turns away the fields after JOB. Its
  // description is looked up in the file, not in the tables of names_.
  return Concat(files_.AccessClassificationFile().LookUp(record_.classificationCode).description);
}

void FieldChecks::ShowNote(int row, int column, std::string_view text) {
  display_.SetNormalColours();
  display_.PrintAt(row, column, text);
  display_.ClearThrough();
}

}  // namespace estimating::krpast
