// A form laid out on the screen, its fields lying over the options string.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/display.h"
#include "runtime/field.h"
#include "suite/TAVROPTS/option_forms.h"

namespace estimating::tavropts {

// The margins of the form, and of what is said below it.
inline constexpr int SHEET_COLUMN = 5;
inline constexpr int SHEET_WIDTH = 72;

class OptionSheet {
 public:
  // Keeps `form` and `options`, which is brought to its full length. An empty one takes the
  // defaults.
  OptionSheet(const OptionForm& form, std::string& options, bool dayFirst);

  FieldTable Fields() const { return fields_; }
  int FieldCount() const { return static_cast<int>(fields_.size()) - 1; }
  // The field that begins at `position` of the options.
  int FieldAt(int position) const;
  int HelpTopicOf(int field) const { return helpTopics_.at(field); }
  int LastRow() const { return row_; }

  // The purpose, the prompts and the values.
  void Show(Display& display) const;

 private:
  struct Caption {
    Place place;
    std::string text;
  };

  void AddPrompt(const Prompt& prompt, bool dayFirst);
  void AddRange(const Prompt& prompt);
  void AddDate(const Prompt& prompt, bool dayFirst);
  void StartRow(std::string_view text);
  void AddField(const Prompt& prompt, int offset, FieldDefinition field);
  void AddCaption(std::string_view text);

  const OptionForm& form_;
  std::string& options_;
  std::vector<FieldDefinition> fields_{1};
  std::vector<int> helpTopics_{0};
  std::vector<Caption> captions_;
  int row_;
  int column_ = 0;
};

}  // namespace estimating::tavropts
