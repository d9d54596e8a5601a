#include "entry/shown_record.h"

namespace estimating {

Status ShownRecord::Dispatch(Operation operation) {
  // An insert and a read by key go by the buffer alone.
  if (operation != OP_INSERT && operation != OP_READ_GREATER_OR_EQUAL) Reclaim();
  const Status status = hooks_.DispatchRecordOp(operation);
  AdoptCurrentRecord();
  return status;
}

bool ShownRecord::Read(Operation operation) {
  return File().InUse() && Dispatch(operation) == STATUS_OK;
}

RecordPosition ShownRecord::SaveRecordPosition() {
  return Dispatch(OP_GET_POSITION) == STATUS_OK ? File().CapturedPosition() : RecordPosition();
}

bool ShownRecord::RereadSavedRecord(const RecordPosition& savedPosition) {
  File().AimAt(savedPosition);
  return Read(OP_READ_POSITION);
}

std::string ShownRecord::CaptureKey() {
  Dispatch(OP_GET_KEY);
  return File().CapturedKey();
}

void ShownRecord::Reclaim() {
  RecordFile& file = File();
  if (file.Current() == Shown()) return;
  // A buffer that the hook has put back itself may hold the operator's edits, and stays.
  if (file.RecordText() == file.Current().image) file.SetRecordText(Shown().image);
  file.Resume(Shown());
}

}  // namespace estimating
