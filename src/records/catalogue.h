// Every data file, described once: its name, its keys, the fields that hold numbers, what switches
// it off, and what a look-up that misses shows in place of a name.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "frame/session.h"
#include "records/number_field.h"
#include "store/file_layout.h"
#include "store/record_manager.h"

namespace estimating {

struct FileDescription {
  std::string_view fileName;
  FileLayout layout;

  // In the order of the record, those of overlays last. Every other field is text.
  std::vector<NumberField> numbers;

  // None for a file that is always in use.
  bool (*moduleSwitch)(const SessionBlock&) = nullptr;

  // The field that names a record to the operator, and its text when there is no such record.
  Segment nameField;
  std::string_view marker;
  // A key that stands for "none yet", and has a marker of its own.
  std::string_view unassignedKey;
  std::string_view unassignedMarker;

  // The key of a file's only record, put into the buffer before every operation.
  std::string_view fixedKey;

  bool IsInUse(const SessionBlock& session) const { return !moduleSwitch || moduleSwitch(session); }
};

std::span<const FileDescription> Catalogue();

// Requires a name that the catalogue holds.
const FileDescription& DescriptionOf(std::string_view fileName);

// Makes a store with every file in it, all empty but for the dictionary's entry for KRPICK.
void CreateAllFiles(RecordManager& manager);

// Where `field` lies within `record`.
template <class Record, class Field>
Segment SegmentOf(const Record& record, const Field& field) {
  return {static_cast<size_t>(RecordText(field).data() - RecordText(record).data()), sizeof field};
}

}  // namespace estimating
