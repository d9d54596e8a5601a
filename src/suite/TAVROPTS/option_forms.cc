/*
 * Holds the options forms as a table: for each program a title, a purpose, the length of its
 * options string and the prompts that fill it. OptionFormOf looks a program up by name. Prompts
 * that recur are constants or come from small functions, so that their wording, letters and help
 * stay alike. Some forms also carry a function that reads the finished options back and words a
 * warning. Positions count from 1 and are shared by the prompts and those functions.
 */
#include "suite/TAVROPTS/option_forms.h"

namespace estimating::tavropts {
namespace {

// The topics of TAVROPTS.HLP.
enum HelpTopic {
  // The numbers are the link to the help file: a topic put in between would shift those of all
  // that follow.
  HELP_ESTIMATES = 1,
  HELP_JOBS,
  HELP_CLASSIFICATIONS,
  HELP_DESTINATION,
  HELP_THROUGH_DATE,
  HELP_PERCENT_SELECTION,
  HELP_PERCENT,
  HELP_AGENCY_TIME,
  HELP_SUMMARY,
  HELP_LOW_HIGH,
  HELP_CODES_ONLY,
  HELP_POST_ALL,
  HELP_TASK_RANGES,
  HELP_CUT_OFF,
  HELP_THIN_HISTORY,
};

// A number range fills 16 characters, two keys of a client and a number. Estimates thus take
// positions 1 to 16 and jobs begin at 17. A classification range fills 12.
constexpr Prompt ESTIMATES{"From client-estimate", 1, Kind::NUMBER_RANGE, HELP_ESTIMATES};
constexpr Prompt JOBS{"Or from client-job", 17, Kind::NUMBER_RANGE, HELP_JOBS};
constexpr Prompt CLASSIFICATIONS{"From classification", 1, Kind::CLASS_RANGE, HELP_CLASSIFICATIONS};

// N stands last in the letters, so a stored answer that is neither is taken as N, even where
// `answer` makes Y the default.
constexpr Prompt YesNo(std::string_view text, int position, HelpTopic topic,
                       std::string_view answer = "N") {
  return {text, position, Kind::LETTER, topic, answer, "YN", "Y/N"};
}

constexpr Prompt Destination(int position) {
  return {"Send the report to", position, Kind::LETTER, HELP_DESTINATION, "S", "SP",
          "S=screen  P=printer"};
}

// Named, unlike most prompts, because the warnings below read the answers at the same positions.
constexpr Prompt POST_ALL = YesNo("Post every closed job", 1, HELP_POST_ALL);
constexpr Prompt CUT_OFF{"Remove estimates opened through", 1, Kind::DATE, HELP_CUT_OFF};
constexpr Prompt THIN_HISTORY = YesNo("Remove surplus history too", 7, HELP_THIN_HISTORY);

std::string PostingWarning(const ReportOptions& options, const SessionParameters&) {
  return Concat(options.IsYes(POST_ALL.position) ? "Every closed job" : "The jobs you choose next",
                " will be posted.  Their estimates will then be removed, with their lines, audit "
                "trail, revisions and vendor estimates.");
}

std::string PurgeWarning(const ReportOptions& options, const SessionParameters& parameters) {
  std::string warning;
  // The date lies in six characters, two each for month, day and year. If it is blank, the
  // sentence about estimates by date is left out, but the one about records without an estimate
  // stays.
  if (const std::string date = options.Field(CUT_OFF.position, 6); !IsBlank(date)) {
    warning = Concat("Estimates opened on or before ",
                     parameters.FormatDate(Mid(date, 1, 2), Mid(date, 3, 2), Mid(date, 5, 2)),
                     " will be removed if their job is closed or missing, also those of closed "
                     "jobs not yet posted to the history.  ");
  }
  warning +=
      "Lines, audit trail, revisions and vendor estimates without an estimate will be removed.";
  if (options.IsYes(THIN_HISTORY.position)) {
    warning += "  So will the oldest history records beyond the weighting factor plus two.";
  }
  return warning;
}

// `length` must reach the last position in use, because the sheet binds its fields inside a string
// of that length. In KRPROGRS the date fills 33 to 38, the percentage 39 to 41 and the letters 42
// to 44. Prompts stand in the order of the screen, which need not follow the positions: 42 is
// asked before 39.
std::vector<OptionForm> AllForms() {
  return {
      {"KRPROGRS",
       "Print Degree of Completeness",
       "Compares each line of an estimate with the job's costs to date.",
       44,
       {ESTIMATES,
        JOBS,
        {"Count costs through", 33, Kind::DATE, HELP_THROUGH_DATE},
        {"Categories to list", 42, Kind::LETTER, HELP_PERCENT_SELECTION, "A", "AML",
         "A=all  M=more  L=less"},
        {"More or less complete than", 39, Kind::PERCENT, HELP_PERCENT, "100", "", "%"},
        YesNo("Agency time only, in hours", 43, HELP_AGENCY_TIME),
        Destination(44)}},
      {"KRVERRPT",
       "Print Verification Report",
       "Lists every line that was added to an estimate, revised or deleted.",
       17,
       {ESTIMATES, Destination(17)}},
      {"KRBRIEF",
       "Print Abbreviated Estimate List",
       "Lists the estimates of each client with their totals.",
       17,
       {ESTIMATES, Destination(17)}},
      {"KRMEANRP",
       "Print Weighted Average Billing",
       "Lists the average hours and amounts of each classification.",
       15,
       {CLASSIFICATIONS, YesNo("One line for each classification", 13, HELP_SUMMARY),
        YesNo("Show the low and high amounts", 14, HELP_LOW_HIGH), Destination(15)}},
      {"KRBILLHX",
       "Print Billing History",
       "Lists the past jobs of each classification, category by category.",
       13,
       {CLASSIFICATIONS, Destination(13)}},
      {"KRGRPLST",
       "Print Classification Codes",
       "Lists the classifications and their billing categories.",
       14,
       {CLASSIFICATIONS,
        {"List the codes", 13, Kind::LETTER, HELP_CODES_ONLY, "C", "AC",
         "A=alone  C=with categories"},
        Destination(14)}},
      {"KRCLOSE",
       "Post Closed Jobs to History",
       "Adds the costs of closed jobs to the history, updates the averages and removes the posted "
       "estimates.  The journals go to the printer.",
       1,
       {POST_ALL},
       PostingWarning},
      {"KRCLOSE3", "Update Estimate Averages",
       "Works the averages of every classification out anew from its history, also those that were "
       "changed by hand.  Nothing is posted or removed.  The journal goes to the printer."},
      {"KRTOTRAF",
       "Post to Job Trafficking",
       "Hands the lines of estimates to job trafficking as tasks.  The journal goes to the printer.",
       35,
       {ESTIMATES, JOBS, YesNo("Add tasks for agency time", 33, HELP_TASK_RANGES, "Y"),
        YesNo("Add tasks for purchases", 34, HELP_TASK_RANGES),
        YesNo("Add tasks for miscellaneous costs", 35, HELP_TASK_RANGES)}},
      {"KRSWEEP",
       "Remove old Records in Estimating",
       "Removes old estimates, records that have lost their estimate, and surplus history.  The "
       "journal goes to the printer.",
       7,
       {CUT_OFF, THIN_HISTORY},
       PurgeWarning},
  };
}

}  // namespace

std::optional<OptionForm> OptionFormOf(std::string_view program) {
  // The list is built anew for each call, so a form can be moved out of it. Its views point to
  // literals and stay valid after the list is gone.
  for (OptionForm& form : AllForms()) {
    if (form.program == program) return std::move(form);
  }
  return std::nullopt;
}

}  // namespace estimating::tavropts
