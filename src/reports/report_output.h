// The lines of a report on their way to the printer or the report file.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "base/print_template.h"
#include "platform/machine.h"

namespace estimating {

class ReportOutput {
 public:
  // Told of each failure of the device. When it returns the step is tried again; to give up, it
  // throws.
  using ErrorHandler = std::function<void(const Error&)>;

  explicit ReportOutput(ErrorHandler onError) : onError_(std::move(onError)) {}

  void Open(const std::function<std::unique_ptr<OutputDevice>()>& openDevice);
  bool IsOpen() const { return device_ != nullptr; }

  // Print leaves the line open and PrintLine ends it. A control code in the text comes out as "?"
  // (code 0 as a blank), so no record can command the printer or break a line.
  void Print(std::string_view text);
  void PrintLine(std::string_view text = "");

  // The same through a print template.
  template <class... Items>
  void PrintUsing(std::string_view printTemplate, const Items&... items) {
    const size_t start = pending_.size();
    AppendTemplate(pending_, printTemplate, {TemplateItem(items)...});
    TakeAsText(start);
  }
  template <class... Items>
  void PrintLineUsing(std::string_view printTemplate, const Items&... items) {
    PrintUsing(printTemplate, items...);
    PrintLine();
  }

  // One of the session's printer strings, exactly as it is. It takes no column.
  void PrintControl(std::string_view controlString) { pending_ += controlString; }

  // Fills the open line with blanks, so that what comes next begins in `column`.
  void TabTo(int column) { Print(Blanks(column - column_)); }

  // Every ended line counts.
  int LinesOnPage() const { return linesOnPage_; }
  void SetLinesOnPage(int lines) { linesOnPage_ = lines; }

  // What is printed after Hold stays in memory, and the device is left alone, until it is either
  // released or dropped.
  void Hold() { heldFrom_ = pending_.size(); }
  void ReleaseHeld() { heldFrom_.reset(); }
  void DropHeld();

  // Sends on what has gathered; this also happens by itself. Both require that nothing is held.
  void Flush();
  // Returns when all is delivered. Does nothing when the output is not open.
  void Close();

  // Lets go of the device without closing it, so a report file never appears.
  void Abandon();

 private:
  void TakeAsText(size_t start);
  void PassToDevice();
  void Persevere(const std::function<void()>& step);

  ErrorHandler onError_;
  std::unique_ptr<OutputDevice> device_;
  std::string pending_;
  size_t portion_ = std::string::npos;  // how much gathers before it is sent on
  std::optional<size_t> heldFrom_;
  int column_ = 1;
  int linesOnPage_ = 0;
};

}  // namespace estimating
