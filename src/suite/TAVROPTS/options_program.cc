/*
 * Asks the operator for the options of the program chosen in the session, then hands control to
 * that program or back to the caller. The main line looks up the form, AskForOptions keeps the
 * operator at it until the options can stand or are given up, and both ways out end in GoOnTo. The
 * options are edited in place in the session's own string, so the program that starts finds them
 * there.
 */
#include "suite/TAVROPTS/options_program.h"

#include "suite/TAVROPTS/option_input.h"
#include "suite/TAVROPTS/ranges.h"

namespace estimating::tavropts {

void OptionsProgram::RunMainLine() {
  const std::optional<OptionForm> form = OptionFormOf(session_.UnlistedItem(OPTIONS_FOR_ITEM));
  session_.programTitle = form ? form->title : "Report Options";
  display_.ShowScreenHeader();
  if (!form) display_.ShowMessageAndWait("No report has been chosen.  Press <Esc> to go on.");
  if (form && AskForOptions(*form)) {
    GoOnTo(std::string(form->program));
  } else {
    ReturnToMenu();
  }
}

bool OptionsProgram::AskForOptions(const OptionForm& form) {
  const SessionParameters& parameters = frame_.Parameters();
  const HelpFile help(frame_.GetMachine().HelpFolder() / Concat("TAVROPTS", HELP_FILE_SUFFIX));
  std::string& options = session_.reportOptions;
  const OptionSheet sheet(form, options, parameters.DayFirst());
  OptionInput input(display_, sheet, help, parameters.DayFirst());
  // A refused range or a declined warning leads back to the same input, with what was typed still
  // in place.
  while (input.Run()) {
    // The ranges are completed before the warning is worded, so the warning speaks of the options
    // as the program will get them.
    if (const std::optional<Refusal> refusal = CompleteRanges(form, options)) {
      input.Refuse(sheet.FieldAt(refusal->position), refusal->message);
    } else if (!form.removalWarning ||
               ConfirmRemoval(form.removalWarning(ReportOptions(options), parameters),
                              sheet.LastRow() + 3)) {
      return true;
    }
  }
  return false;
}

// Only Y agrees: a second F9 or Enter, pressed in haste, does not.
bool OptionsProgram::ConfirmRemoval(std::string_view warning, int row) {
  const ScreenKeeper keeper(display_);
  display_.ClearMessageLines();
  display_.SetStatusColours();
  for (const std::string& line : WrapText(warning, SHEET_WIDTH)) {
    display_.PrintAt(row++, SHEET_COLUMN, line);
  }
  // The loop leaves `row` one below the warning, and the increment leaves a blank row: a warning
  // on rows 15 and 16 puts the question on row 18.
  display_.PrintAt(++row, SHEET_COLUMN, "What is removed cannot be brought back.  Go on? (Y/N) ");
  // The answer is typed where the cursor rests after the question, so the question must be printed
  // first.
  const FieldDefinition answer{
      .fieldWidth = 1, .fieldRow = row, .fieldColumn = display_.Cursor().column, .upperCase = true};
  const EditSettings settings{.editColours = display_.GetPalette().editColours,
                              .yesNoPrompt = true};
  return EditField(display_, answer, "N", settings).entryText == "Y";
}

void OptionsProgram::ReturnToMenu() {
  // The form wrote straight into these options, so without this the caller would get back whatever
  // had been typed.
  session_.reportOptions.clear();
  GoOnTo(session_.callingProgram);
}

// A message left by an earlier posting would make KRCLOSE3 go on to remove estimates.
void OptionsProgram::GoOnTo(const std::string& program) {
  session_.handOverMessage.clear();
  session_.secondOptions.clear();
  session_.nextProgram.clear();
  frame_.HandOver(program);
}

}  // namespace estimating::tavropts
