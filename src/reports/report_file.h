// The file through which a report reaches the viewer. Each station has its own.
#pragma once

#include <string>
#include <string_view>

#include "frame/session.h"

namespace estimating {

inline constexpr std::string_view REPORT_FILE_PREFIX = "REPORT.";

// Ends the last line of some report files. It is not part of the text.
inline constexpr std::string_view REPORT_END_MARKER = "$$END";

inline std::string ReportFilePath(const SessionBlock& session) {
  return Concat(session.reportDirectory, REPORT_FILE_PREFIX, session.Parameters().stationId);
}

}  // namespace estimating
