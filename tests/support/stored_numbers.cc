/*
 * Walks through the records of each file in the catalogue and compares every figure with the text
 * that its own number field would store for it.
 */
#include "support/stored_numbers.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "records/record_file.h"

namespace estimating {

void ExpectNumbersInTheirOneForm(RecordManager& manager) {
  manager.ForgetReadAhead();
  for (const FileDescription& description : Catalogue()) {
    std::string buffer(description.layout.recordLength, ' ');
    RecordFile file(manager, description, buffer);
    for (bool found = file.ReadFirst(); found; found = file.ReadNext()) {
      for (const NumberField& number : description.numbers) {
        const std::string_view figure = number.field.In(std::string_view(buffer));
        // Some numbers belong only to certain records of a file, and a blank field is a valid
        // form.
        if (!number.BelongsTo(buffer) || IsBlank(figure)) continue;
        try {
          // A figure that Stored refuses becomes a failure as well, so the walk goes on to the
          // rest.
          EXPECT_EQ(number.Stored(figure), figure)
              << description.fileName << " " << number.name << " in \"" << buffer << '"';
        } catch (const std::invalid_argument& refusal) {
          ADD_FAILURE() << description.fileName << ": " << refusal.what() << " in \"" << buffer
                        << '"';
        }
      }
    }
  }
}

}  // namespace estimating
