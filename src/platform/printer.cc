#include "platform/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "base/code_page.h"
#include "base/error.h"
#include "platform/descriptor.h"
#include "platform/spooler.h"

namespace estimating {
namespace {

// Control codes go out as they are, since the printer's set-up strings are made of them.
void AppendForPrinter(std::string& queue, std::string_view bytes) {
  for (const char& byte : bytes) {
    if (byte & 0x80) {
      queue += ToUtf8({&byte, 1});
    } else {
      queue += byte;
    }
  }
}

// `failure` is 0 or the system's error number.
void Check(int failure, const std::string& printer) {
  if (failure == 0) return;
  const bool noRoom = failure == ENOSPC || failure == EDQUOT || failure == EFBIG;
  const ErrorNumber number = noRoom                 ? ERR_OUT_OF_PAPER
                             : failure == ETIMEDOUT ? ERR_DEVICE_TIMEOUT
                                                    : ERR_DEVICE_FAULT;
  throw Error(number, WithCause("Printing to " + printer + " failed", failure));
}

class DirectPrinter final : public OutputDevice {
 public:
  DirectPrinter(const std::string& path, std::chrono::milliseconds patience)
      : path_(path),
        patience_(patience),
        file_(open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                   0666)) {
    if (!file_.IsOpen()) Check(errno, path_);
  }

  void Write(std::string_view bytes) override { AppendForPrinter(queue_, bytes); }
  void Flush() override { Check(Drain(file_.Number(), queue_, patience_), path_); }

  void Close() override {
    if (!file_.IsOpen()) return;
    Flush();
    // A device or a pipe has nothing to make durable.
    if (fdatasync(file_.Number()) != 0 && errno != EINVAL) Check(errno, path_);
    if (close(file_.Release()) != 0) Check(errno, path_);
  }

 private:
  std::string path_;
  std::chrono::milliseconds patience_;
  Descriptor file_;
  std::string queue_;
};

// The spooler takes a job whole or not at all, so the report is kept until it is complete.
class SpooledPrinter final : public OutputDevice {
 public:
  explicit SpooledPrinter(std::chrono::milliseconds patience) : patience_(patience) {}

  void Write(std::string_view bytes) override { AppendForPrinter(job_, bytes); }
  void Flush() override {}

  void Close() override {
    if (!job_.empty()) Check(Spool(job_, patience_), "the spooler");
    job_.clear();
  }

 private:
  std::chrono::milliseconds patience_;
  std::string job_;
};

}  // namespace

std::unique_ptr<OutputDevice> ConnectPrinter(const std::string& printer,
                                             std::chrono::milliseconds patience) {
  SurviveFailedWrites();
  if (printer == SPOOLER) return std::make_unique<SpooledPrinter>(patience);
  return std::make_unique<DirectPrinter>(printer, patience);
}

}  // namespace estimating
