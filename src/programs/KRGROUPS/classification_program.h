// KRGROUPS: keeps the classification codes, each with the billing categories that a job of its kind
// begins with.
#pragma once

#include <string_view>

#include "entry/entry_program.h"
#include "programs/KRGROUPS/category_slots.h"
#include "programs/KRGROUPS/form.h"

namespace estimating::krgroups {

// Connects the hooks of `EntryProgram` to this form. Adding and changing run the same field check,
// and both a delete and a change of code go through `CheckClassInUse`.
class ClassificationProgram final : public EntryProgram {
 public:
  explicit ClassificationProgram(Frame& frame)
      : EntryProgram(frame, {.programName = "KRGROUPS", .handleRestoreError = ERR_HANDLE_TABLE}) {}

 private:
  Form& FirstForm() override { return form_; }
  AbortFlag OpenAllFiles() override;

  // Events are off, so this is called for a new record only.
  void HandleShellEvent(ShellEvent&) override { form_.RestoreFieldTypes(); }
  AbortFlag AfterFieldInAdd(const AcceptedField& accepted) override {
    return CheckClassificationField(accepted.currentField);
  }
  AbortFlag AfterFieldInChange(const AcceptedField& accepted) override {
    return CheckClassificationField(accepted.currentField);
  }
  AbortFlag BeforeSearchEntry() override;
  AbortFlag CheckSearchMatch() override;
  AbortFlag BeforeChange() override;
  AbortFlag BeforeUpdate() override;
  AbortFlag BeforeDelete() override { return CheckClassInUse(record_.classificationCode); }
  void ShowFieldLookups(int field) override;
  LookupChoice SelectLookupFile(int field) override;

  AbortFlag CheckClassificationField(int field);
  void CopyCodeToLaterPages();
  int FindFirstUsedPage() const;
  void ShowGroupCaption(int page);
  AbortFlag CheckClassInUse(std::string_view code);

  // The order of these members matters, since they are initialised from top to bottom: the form is
  // built over `record_`, and `slots_` keeps references to `form_` and `groups_`.
  ClassificationRecord& record_ = files_.AccessClassificationFile().Buffer();
  Form form_{files_.AccessClassificationFile(), ClassificationForm(record_)};
  CategoryGroups groups_;
  CategorySlots slots_{display_, files_, form_, groups_};

  // Set by `BeforeChange` and compared by `BeforeUpdate`, so only a change of the code itself
  // costs a walk through the estimates.
  Text<6> codeBeforeChange_;
  // True when the program turned the last match to the second page, so that the next one can be
  // turned back.
  bool shownFromSecondPage_ = false;
};

}  // namespace estimating::krgroups
