/*
 * Finds the maker of a program from the name used in a hand-over. The table covers the batch chain
 * from KRCLOSE to KRCLOSE4, the forms, the reports and the two TAV programs, which is wider than
 * the table of the fault tests. A new fuzz target needs an entry here as well, or its name finds
 * nothing.
 */
#include "fuzz/programs.h"

#include <map>

#include "programs/KRBILLHX/history_report.h"
#include "programs/KRBRIEF/abbreviated_listing.h"
#include "programs/KRCLOSE/closed_job_selection.h"
#include "programs/KRCLOSE2/history_posting.h"
#include "programs/KRCLOSE3/averages_update.h"
#include "programs/KRCLOSE4/estimate_removal.h"
#include "programs/KRCUSTM/customization_program.h"
#include "programs/KRGROUPS/classification_program.h"
#include "programs/KRGRPLST/classification_list.h"
#include "programs/KRHEADER/open_estimates.h"
#include "programs/KRMEANRP/averages_report.h"
#include "programs/KRMEANS/averages_program.h"
#include "programs/KRPAST/history_program.h"
#include "programs/KRPROGRS/completeness_report.h"
#include "programs/KRSETUP/control_program.h"
#include "programs/KRSUPPLY/vendor_estimates_program.h"
#include "programs/KRSWEEP/purge.h"
#include "programs/KRTOTRAF/traffic_posting.h"
#include "programs/KRVERRPT/verification_report.h"
#include "suite/TAVDISPL/report_viewer.h"
#include "suite/TAVROPTS/options_program.h"

namespace estimating::fuzz {

ProgramMaker ProgramNamed(std::string_view name) {
  // Built on the first call and kept for the rest of the run. The keys are views of string
  // literals, which live as long as the program; a view of a temporary string would dangle here.
  static const std::map<std::string_view, ProgramMaker> programs{
      {"KRBILLHX", MakeProgram<krbillhx::HistoryReport>},
      {"KRBRIEF", MakeProgram<krbrief::AbbreviatedListing>},
      {"KRCLOSE", MakeProgram<krclose::ClosedJobSelection>},
      {"KRCLOSE2", MakeProgram<krclose2::HistoryPosting>},
      {"KRCLOSE3", MakeProgram<krclose3::AveragesUpdate>},
      {"KRCLOSE4", MakeProgram<krclose4::EstimateRemoval>},
      {"KRCUSTM", MakeProgram<krcustm::CustomizationProgram>},
      {"KRGROUPS", MakeProgram<krgroups::ClassificationProgram>},
      {"KRGRPLST", MakeProgram<krgrplst::ClassificationList>},
      {"KRHEADER", MakeProgram<krheader::OpenEstimatesProgram>},
      {"KRMEANRP", MakeProgram<krmeanrp::AveragesReport>},
      {"KRMEANS", MakeProgram<krmeans::AveragesProgram>},
      {"KRPAST", MakeProgram<krpast::HistoryProgram>},
      {"KRPROGRS", MakeProgram<krprogrs::CompletenessReport>},
      {"KRSETUP", MakeProgram<krsetup::ControlProgram>},
      {"KRSUPPLY", MakeProgram<krsupply::VendorEstimatesProgram>},
      {"KRSWEEP", MakeProgram<krsweep::Purge>},
      {"KRTOTRAF", MakeProgram<krtotraf::TrafficPosting>},
      {"KRVERRPT", MakeProgram<krverrpt::VerificationReport>},
      {"TAVDISPL", MakeProgram<tavdispl::ReportViewer>},
      {"TAVROPTS", MakeProgram<tavropts::OptionsProgram>},
  };
  // Looks before calling at(), which would throw for an unknown name. KRMENU, for instance, has no
  // entry and gives nullptr, so a caller must test the result before making a program with it.
  return programs.contains(name) ? programs.at(name) : nullptr;
}

}  // namespace estimating::fuzz
