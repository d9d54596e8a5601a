// The printer's failures, and the three ways out after an error.
#include "reports/report_program.h"
#include "runtime/error_box.h"

namespace estimating {
namespace {

constexpr std::string_view CANNOT_RECOVER_TEXT =
    "*** CANNOT RECOVER FROM ERRORS.  RETURNING TO DOS. ***";

bool IsPrinterError(const Error& error) {
  return error.Number() == ERR_DEVICE_TIMEOUT || error.Number() == ERR_DEVICE_FAULT ||
         error.Number() == ERR_OUT_OF_PAPER;
}

}  // namespace

void ReportProgram::RunMainLine() {
  try {
    ReportProgramMain();
  } catch (const PrinterGivenUp&) {
    LeaveReportProgram();
  }
}

void ReportProgram::HandlePrinterError(const Error& error) {
  if (!IsPrinterError(error)) {
    frame_.Records().NameLastFile(reportFileName_);
    throw error;
  }
  if (printerGivenUp_) throw PrinterGivenUp();
  if (display_.ShowMessageAndWait(session_.printerErrorText) == Key::ESC) {
    printerGivenUp_ = true;
    NoteFailure(DescribeError(error));
    throw PrinterGivenUp();
  }
  ShowSuspendHint();
}

void ReportProgram::LeaveReportProgram() {
  BeforeErrorExit();
  LetGoOfData();
  switch (++errorExitCount_) {
    case 1:
      SalvageOutput();
      CloseAllFiles();
      session_.nextProgram = savedCaller_;
      ChooseNextProgram();
      frame_.HandOver(savedCaller_);
      break;
    case 2:
      output_.Abandon();
      CloseAllFiles();
      frame_.HandOver(std::string(shell_.secondErrorMenu));
      break;
    default:
      display_.ClearAndShowMessage(CANNOT_RECOVER_TEXT);
      display_.Flush();
      NoteFailure(std::string(CANNOT_RECOVER_TEXT));
  }
}

// The printer gets what there is, because a journal is the only record of the work that was done.
// A report file is dropped, or it would pass for a whole one.
void ReportProgram::SalvageOutput() {
  if (!toScreen_ && output_.IsOpen()) {
    try {
      FinishAfterError();
      output_.Close();
      return;
    } catch (const PrinterGivenUp&) {
      // The operator has been told, and has chosen to go without.
    }
  }
  output_.Abandon();
}

}  // namespace estimating
