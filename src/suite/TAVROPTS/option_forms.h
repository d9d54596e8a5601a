// What each report and posting program asks for, and where in its options string the answers go.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/session.h"
#include "reports/report_options.h"

namespace estimating::tavropts {

enum class Kind {
  NUMBER_RANGE,  // from and through a client with an estimate or job number
  CLASS_RANGE,   // from and through a classification code
  DATE,
  PERCENT,
  LETTER,
};

struct Prompt {
  std::string_view text;
  int position = 0;
  Kind kind = Kind::LETTER;
  int helpTopic = 0;
  std::string_view defaultValue;
  // The letters to choose from. The last is the one that the program takes any other for.
  std::string_view letters;
  std::string_view legend;  // stands behind the field
};

// Says in sentences what a run with these options will remove.
using RemovalWarning = std::string (*)(const ReportOptions&, const SessionParameters&);

struct OptionForm {
  std::string_view program;
  std::string_view title;
  std::string_view purpose;
  int length = 0;  // of the options string
  std::vector<Prompt> prompts;
  RemovalWarning removalWarning = nullptr;  // none for a run that removes nothing
};

// Nothing for a program that takes no options.
std::optional<OptionForm> OptionFormOf(std::string_view program);

}  // namespace estimating::tavropts
