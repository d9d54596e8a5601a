/*
 * Carries out "init", "load" and "dump" by turning the parsed arguments into calls of the data
 * tools. Loading and dumping first require a folder that holds data, then open its store and work
 * on the one file named. What these calls raise passes through to the caller.
 */
#include "suite/estimating/data_commands.h"

#include <iostream>

#include "platform/installation.h"
#include "suite/data_tools/data_folder.h"
#include "suite/data_tools/dump.h"
#include "suite/data_tools/load.h"
#include "suite/estimating/open_session.h"

namespace estimating::command {
namespace {

using data_tools::TextForm;

// The name may be typed in small letters, since it is put in capitals before the lookup.
const FileDescription& FileOf(const DataArguments& arguments) {
  return DescriptionOf(ToUpper(arguments.fileName));
}

TextForm FormOf(const DataArguments& arguments) {
  return arguments.csv ? TextForm::CSV : TextForm::PLAIN;
}

}  // namespace

void RunInit(const Settings& settings, const DataArguments& arguments) {
  data_tools::FolderContents contents{std::string(SETTINGS_FILE_NAME), DefaultSettingsFile()};
  // Without --sample the member keeps its default.
  if (arguments.sample) contents.sample = SharedFolder() / "sample";
  data_tools::MakeDataFolder(settings.dataFolder, contents);
}

void RunLoad(const Settings& settings, const DataArguments& arguments) {
  // Comes before the store is opened, so that a missing folder is answered with the advice to run
  // "init".
  RequireDataFolder(settings);
  RecordManager manager(settings.dataFolder);
  const data_tools::LoadOptions options{FormOf(arguments), arguments.replace};
  // A file that is really called "-" can still be given as "./-".
  if (arguments.path == "-") {
    // Only then does a failed read differ from the end of the input.
    std::ios::sync_with_stdio(false);
    data_tools::Load(manager, FileOf(arguments), std::cin, "standard input", options);
  } else {
    data_tools::Load(manager, FileOf(arguments), arguments.path, options);
  }
}

void RunDump(const Settings& settings, const DataArguments& arguments) {
  RequireDataFolder(settings);
  // A dump writes nothing, so a folder that the user may only read will do.
  RecordManager manager(settings.dataFolder, StoreAccess::READ_ONLY);
  data_tools::Dump(manager, FileOf(arguments), FormOf(arguments), std::cout);
}

}  // namespace estimating::command
