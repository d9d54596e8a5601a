/*
 * Gathers report text in memory and passes it to a device in portions. Print cleans what it adds,
 * and PrintLine ends the line and flushes once a portion is full, unless text is being held.
 * Opening, flushing and closing go through Persevere, which repeats a failed step for as long as
 * the error handler returns.
 */
#include "reports/report_output.h"

namespace estimating {
namespace {

// A printer is sent about two pages at a time, so that it soon obeys F10 and Esc.
constexpr size_t PRINTER_PORTION = 8192;
constexpr size_t FILE_PORTION = 65536;

constexpr char Harmless(char character) {
  // The cast matters where char is signed: bytes from 0x80 up would be negative there and turn
  // into question marks.
  if (character == '\0') return ' ';
  return static_cast<unsigned char>(character) < ' ' || character == '\x7F' ? '?' : character;
}

}  // namespace

void ReportOutput::Open(const std::function<std::unique_ptr<OutputDevice>()>& openDevice) {
  Persevere([&] { device_ = openDevice(); });
  portion_ = device_->IsSlow() ? PRINTER_PORTION : FILE_PORTION;
}

void ReportOutput::Print(std::string_view text) {
  const size_t start = pending_.size();
  pending_ += text;
  TakeAsText(start);
}

void ReportOutput::PrintLine(std::string_view text) {
  Print(text);
  pending_ += "\r\n";
  column_ = 1;
  ++linesOnPage_;
  if (pending_.size() >= portion_ && !heldFrom_) Flush();
}

void ReportOutput::TakeAsText(size_t start) {
  for (char& character : std::span(pending_).subspan(start)) character = Harmless(character);
  column_ += static_cast<int>(pending_.size() - start);
}

void ReportOutput::DropHeld() {
  if (heldFrom_) pending_.resize(*heldFrom_);
  heldFrom_.reset();
}

void ReportOutput::Flush() {
  if (pending_.empty()) return;
  PassToDevice();
  Persevere([this] { device_->Flush(); });
}

void ReportOutput::Close() {
  if (!IsOpen()) return;
  PassToDevice();
  Persevere([this] { device_->Close(); });
  device_.reset();
}

void ReportOutput::Abandon() {
  device_.reset();
  pending_.clear();
  heldFrom_.reset();
}

void ReportOutput::PassToDevice() {
  if (!IsOpen() || heldFrom_) throw Error(ERR_INTERNAL, "The report cannot be written yet.");
  device_->Write(pending_);
  // Cleared only once Write has returned, so text is not lost if it throws.
  pending_.clear();
}

void ReportOutput::Persevere(const std::function<void()>& step) {
  for (;;) {
    try {
      // The way out is a step that succeeds or an onError_ that throws, so a step must bear being
      // run again from its start.
      return step();
    } catch (const Error& error) {
      onError_(error);
    }
  }
}

}  // namespace estimating
