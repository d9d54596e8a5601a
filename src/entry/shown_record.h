// The record that the active form shows, and the shell's way to its file through the program's
// dispatcher. Whatever a hook has read in between, every operation starts from this record, with
// the image in which it was first read: the shell never updates or deletes any other.
#pragma once

#include <map>
#include <string>

#include "entry/form_view.h"

namespace estimating {

class ShownRecord {
 public:
  ShownRecord(EntryHooks& hooks, FormView& view) : hooks_(hooks), view_(view) {}

  Status Dispatch(Operation operation);
  // To a read, a file that is switched off is empty.
  bool Read(Operation operation);

  RecordPosition SaveRecordPosition();
  bool RereadSavedRecord(const RecordPosition& savedPosition);
  // The key in the buffer, edited or not.
  std::string CaptureKey();

  // The record as it was read from the file, without what hooks have put into the buffer since.
  const std::string& ImageAsRead() { return Shown().image; }

  // Undoes a hook's reading of the form's own file.
  void Reclaim();

  // For a hook that has read another record into the form's buffer and means it to be shown.
  void AdoptCurrentRecord() { Shown() = File().Current(); }

  RecordFile& File() const { return view_.ActiveForm().File(); }

 private:
  CurrentRecord& Shown() { return shown_[&view_.ActiveForm()]; }

  EntryHooks& hooks_;
  FormView& view_;
  std::map<const Form*, CurrentRecord> shown_;
};

}  // namespace estimating
