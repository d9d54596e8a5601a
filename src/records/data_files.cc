/*
 * Sends the store its initialize operation, and a close to each file handed out so far.
 */
#include "records/data_files.h"

namespace estimating {

void DataFiles::Initialize() {
  RecordAccessBlock block{.operation = OP_INITIALIZE};
  AccessDataFile(manager_, block);
}

void DataFiles::CloseAllFiles() {
  for (const auto& [name, file] : files_) file->Perform(OP_CLOSE);
}

}  // namespace estimating
