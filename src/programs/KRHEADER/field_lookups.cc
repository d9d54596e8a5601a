/*
 * Shows the names that belong to codes on the form and chooses the file for a look-up window.
 * ShowFieldLookups refreshes the second page's copies, finds the place for the name, clears it and
 * prints what LookUp found. Its answer tells FieldChecks whether the code is usable. Fields
 * without a name, and blank codes, pass.
 */
#include "programs/KRHEADER/field_lookups.h"

#include "programs/KRHEADER/form.h"

namespace estimating::krheader {
namespace {

constexpr int MEDIA_LOOKUP_COLUMN = 7;

}  // namespace

bool FieldLookups::ShowFieldLookups(int field) {
  // Relies on client, job, estimate and classification being the first fields in the order.
  if (field <= CLASSIFICATION) CopyKeysToSecondPage();
  const std::optional<Place> place = PlaceOfText(field);
  if (!place) return true;
  // Cleared before the blank test, so emptying a code also removes its old name.
  display_.ClearRow(place->row, place->column);
  if (IsBlank(form_.Value(field))) return true;

  const CodeName lookup = LookUp(field);
  display_.PrintAt(place->row, place->column, lookup.name);
  return lookup.found;
}

std::optional<Place> FieldLookups::PlaceOfText(int field) const {
  const int row = form_[field].fieldRow;
  switch (field) {
    case CLIENT:
    case CLIENT_COPY:
    case CLASSIFICATION:
    case CLASSIFICATION_COPY:
    case EXECUTIVE:
      return Place{row, LOOKUP_COLUMN};
    case MEDIA_TYPE_1:
    case MEDIA_TYPE_2:
      // The name goes under the code: media type 1 in row 9 has it in row 10.
      return Place{row + 1, MEDIA_LOOKUP_COLUMN};
    default:
      return std::nullopt;
  }
}

CodeName FieldLookups::LookUp(int field) {
  const std::string_view code = form_.Value(field);
  switch (field) {
    case CLIENT:
    case CLIENT_COPY:
      return files_.AccessClientFile().NameOf(code);
    case CLASSIFICATION:
    case CLASSIFICATION_COPY:
      return LookUpClassification(code);
    case EXECUTIVE:
      return files_.AccessEmployeeFile().NameOf(code);
    default:
      return LookUpMediaType(code);
  }
}

CodeName FieldLookups::LookUpClassification(std::string_view code) {
  auto& classifications = files_.AccessClassificationFile();
  const std::optional<ClassificationRecord> classification = classifications.Find(code);
  // A classification without categories would give the estimate no beginning lines, so it is
  // refused even though it exists.
  if (classification && classification->Categories().empty()) {
    return {"No Billing Cats in Code", false};
  }
  return classifications.NameOf(code);
}

// Without the media module a media type is free text.
CodeName FieldLookups::LookUpMediaType(std::string_view code) {
  auto& mediaTypes = files_.AccessMediaTypeFile();
  if (!mediaTypes.InUse()) return {};
  // Media types are kept by client, so the client number goes before the code.
  return mediaTypes.NameOf(Concat(form_.Value(CLIENT), code));
}

LookupChoice FieldLookups::SelectLookupFile(int field) {
  const std::string client(form_.Value(CLIENT));
  switch (field) {
    case CLIENT:
      return {.file = &files_.AccessClientFile()};
    case JOB:
      return {.file = &files_.AccessJobFile(), .lookupKeyPrefix = client};
    case CLASSIFICATION:
      return {.file = &files_.AccessClassificationFile()};
    case EXECUTIVE:
      return {.file = &files_.AccessEmployeeFile()};
    case MEDIA_TYPE_1:
    case MEDIA_TYPE_2:
      if (!files_.AccessMediaTypeFile().InUse()) return {};
      // Both media type fields share the helpIndex of the first.
      return {.file = &files_.AccessMediaTypeFile(),
              .lookupKeyPrefix = client,
              .helpIndex = MEDIA_TYPE_1};
    default:
      return {};
  }
}

void FieldLookups::CopyKeysToSecondPage() {
  // Changes the form's values and draws nothing.
  form_.SetValue(CLIENT_COPY, form_.Value(CLIENT));
  form_.SetValue(ESTIMATE_COPY, form_.Value(ESTIMATE));
  form_.SetValue(CLASSIFICATION_COPY, form_.Value(CLASSIFICATION));
}

}  // namespace estimating::krheader
