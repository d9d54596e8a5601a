// The subcommands that stand in for the sibling modules. They need no terminal, and reach every
// file whichever modules are switched off. Each raises when it fails.
#pragma once

#include <string>

#include "suite/estimating/settings.h"

namespace estimating::command {

struct DataArguments {
  std::string fileName;
  std::string path;  // "-" for standard input
  bool sample = false;
  bool csv = false;
  bool replace = false;
};

void RunInit(const Settings& settings, const DataArguments& arguments);
void RunLoad(const Settings& settings, const DataArguments& arguments);
void RunDump(const Settings& settings, const DataArguments& arguments);

}  // namespace estimating::command
