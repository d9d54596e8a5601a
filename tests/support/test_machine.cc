/*
 * Keeps in memory what a program prints, writes to a report file or hands over, so that a test can
 * read it afterwards. Written bytes gather in the device and reach the machine at a flush, for the
 * printer, or at a close, for a report file. A device refers to the machine that made it, which
 * must outlive it.
 */
#include "support/test_machine.h"

#include <utility>

#include "base/error.h"

namespace estimating {
namespace {

class MemoryDevice final : public OutputDevice {
 public:
  // A device with a `path` is a report file; one without is the printer.
  MemoryDevice(TestMachine& machine, std::filesystem::path path)
      : machine_(machine), path_(std::move(path)) {
    MayFail();
  }

  void Write(std::string_view bytes) override { queued_ += bytes; }

  void Flush() override {
    MayFail();
    // The exchange empties the queue, so a later flush, such as the one in Close, prints nothing
    // twice.
    if (path_.empty()) machine_.printed += std::exchange(queued_, "");
  }

  void Close() override {
    Flush();
    if (!path_.empty()) machine_.reportFiles[path_] = queued_;
  }

  bool IsSlow() const override { return path_.empty(); }

 private:
  void MayFail() const {
    if (machine_.beforeOutput) machine_.beforeOutput();
  }

  TestMachine& machine_;
  std::filesystem::path path_;
  std::string queued_;
};

}  // namespace

void TestMachine::HandOver(std::string_view name, std::string_view block) {
  if (!IsInstalled(name)) throw Error(ERR_HAND_OVER, Concat(name, " is not installed."));
  handedOverTo = name;
  handedOverBlock = block;
}

std::unique_ptr<OutputDevice> TestMachine::OpenPrinter(const std::string&) {
  return std::make_unique<MemoryDevice>(*this, "");
}

std::unique_ptr<OutputDevice> TestMachine::CreateReportFile(const std::filesystem::path& path) {
  // The old report goes before the hook can throw, so a failed creation leaves none under this
  // path.
  reportFiles.erase(path);
  return std::make_unique<MemoryDevice>(*this, path);
}

}  // namespace estimating
