/*
 * Turns the command line into one act: making a data folder, loading, dumping or opening a
 * session. ParseAndRun binds the options to its local variables, parses, reads the settings and
 * then picks the act by the subcommand. Those variables must outlive the parse, since the parser
 * writes to them through references. RunCommand turns whatever is raised on the way into an exit
 * status.
 */
#include "suite/estimating/command_line.h"

#include <CLI/CLI.hpp>

#include "frame/program.h"
#include "platform/descriptor.h"
#include "platform/workstation.h"
#include "records/catalogue.h"
#include "suite/estimating/data_commands.h"
#include "suite/estimating/open_session.h"
#include "suite/estimating/settings.h"

namespace estimating::command {
namespace {

void AddSettings(CLI::App& app, std::string& dataFolder, SettingOptions& options) {
  // The help shows the value that `dataFolder` has at this moment, so the caller must set the
  // default first.
  app.add_option("--data", dataFolder, "The data folder")->type_name("DIR")->capture_default_str();
  for (const SettingDeclaration& setting : SettingDeclarations()) {
    // Runs only for an option that was typed. The default below is just text for the help; noted
    // here, it would override the settings file.
    const auto note = [&](const std::string& value) { options[setting.name] = value; };
    app.add_option_function<std::string>(Concat("--", setting.name), note, setting.description)
        ->type_name(setting.form)
        ->default_str(setting.defaultValue)
        ->group(Concat("Settings (also read from ", SETTINGS_FILE_NAME, " in the data folder)"));
  }
}

// Writes over the defaults in `start`, so that "run" needs no branch of its own later on: without
// it, `start` still names the menu.
void AddRun(CLI::App& app, Start& start) {
  CLI::App* run = app.add_subcommand("run", "Start one program as the menu would");
  run->add_option("PROGRAM", start.program, "Its name, such as KRHEADER")->required();
  run->add_option("--options", start.options, "Its report options, blanks kept exactly");
  run->add_option("--message", start.message, "The message handed over to it");
}

void AddDataCommands(CLI::App& app, DataArguments& data) {
  app.add_subcommand("init", "Make the data folder")
      ->add_flag("--sample", data.sample, "Fill it with the sample agency");

  std::string fileNames = "One of";
  for (const FileDescription& file : Catalogue()) fileNames += Concat(" ", file.fileName);
  CLI::App* load = app.add_subcommand("load", "Add records to a data file, all or none");
  CLI::App* dump = app.add_subcommand("dump", "Write a data file to standard output");
  // Both subcommands write to the same fields, which works because one command line may hold only
  // one of them.
  for (CLI::App* command : {load, dump}) {
    command->add_option("FILE", data.fileName, fileNames)->required();
    command->add_flag("--csv", data.csv, "Named columns in place of one record image a line");
  }
  load->add_option("PATH", data.path, "The text to read, or - for standard input")->required();
  load->add_flag("--replace", data.replace, "Empty the file first");
}

int ParseAndRun(int argumentCount, const char* const* arguments) {
  CLI::App app("Job estimating. Without a subcommand it opens the menu.", "estimating");
  // Falling through lets a setting such as --data stand after the subcommand as well. Subcommands
  // inherit this when they are added, so it has to be set before them.
  app.fallthrough()->require_subcommand(0, 1);
  std::string dataFolder = "data";
  SettingOptions options;
  Start start;
  DataArguments data;
  AddSettings(app, dataFolder, options);
  AddRun(app, start);
  AddDataCommands(app, data);
  try {
    // A request for help arrives as CLI::Success and ends here with its text printed. A real parse
    // error is not caught, and goes to RunCommand like any other failure.
    app.parse(argumentCount, arguments);
  } catch (const CLI::Success& help) {
    return app.exit(help);
  }

  ShareFilesWithGroup();
  SurviveFileSizeLimit();
  // Does not ask for an existing folder, as "init" has yet to make it. The other acts check for it
  // themselves.
  const Settings settings = ReadSettings(dataFolder, options);
  if (app.got_subcommand("init")) {
    RunInit(settings, data);
  } else if (app.got_subcommand("load")) {
    RunLoad(settings, data);
  } else if (app.got_subcommand("dump")) {
    RunDump(settings, data);
  } else {
    // Serves both "run" and a command without a subcommand. It does not return, so the status 0
    // below belongs to the data commands.
    OpenSession(settings, start);
  }
  return 0;
}

}  // namespace

int RunCommand(int argumentCount, const char* const* arguments) {
  try {
    return ParseAndRun(argumentCount, arguments);
  } catch (const std::exception& failure) {
    return ReportFailure(failure.what());
  }
}

}  // namespace estimating::command
