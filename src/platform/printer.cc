#include "platform/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "base/code_page.h"
#include "base/error.h"
#include "base/strings.h"
#include "platform/descriptor.h"
#include "platform/spooler.h"

namespace estimating {
namespace {

bool IsAscii(std::string_view bytes) {
  unsigned char bits = 0;
  for (const char byte : bytes) bits |= byte;
  return bits < 0x80;
}

// Control codes go out as they are, since the printer's set-up strings are made of them.
void AppendForPrinter(std::string& queue, std::string_view bytes) {
  constexpr size_t STRETCH = 128;  // most hold no accent, and are taken in one piece
  for (size_t start = 0; start < bytes.size(); start += STRETCH) {
    const std::string_view stretch = bytes.substr(start, STRETCH);
    if (IsAscii(stretch)) {
      queue += stretch;
      continue;
    }
    for (const char& byte : stretch) {
      if (byte & 0x80) {
        queue += ToUtf8({&byte, 1});
      } else {
        queue += byte;
      }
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

  bool IsSlow() const override {
    struct stat status {};
    return fstat(file_.Number(), &status) != 0 || !S_ISREG(status.st_mode);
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

// A file without a name, which is gone once it is closed.
int OpenScratchFile() {
  const char* folder = std::getenv("TMPDIR");
  std::string path = Concat(folder && *folder ? folder : "/tmp", "/estimating.XXXXXX");
  const int file = mkostemp(path.data(), O_CLOEXEC);
  if (file >= 0) unlink(path.c_str());
  return file;
}

// The spooler takes a job whole or not at all, so the report is kept until it is complete: in a
// file, because it may run to hundreds of megabytes.
class SpooledPrinter final : public OutputDevice {
 public:
  explicit SpooledPrinter(std::chrono::milliseconds patience)
      : patience_(patience), job_(OpenScratchFile()) {
    if (!job_.IsOpen()) Check(errno, NAME);
  }

  void Write(std::string_view bytes) override { AppendForPrinter(queue_, bytes); }
  void Flush() override { Check(Drain(job_.Number(), queue_), NAME); }

  void Close() override {
    if (!job_.IsOpen()) return;
    Flush();
    if (lseek(job_.Number(), 0, SEEK_END) != 0) Check(Spool(job_.Number(), patience_), NAME);
    job_.Close();
  }

 private:
  static constexpr const char* NAME = "the spooler";

  std::chrono::milliseconds patience_;
  Descriptor job_;
  std::string queue_;
};

}  // namespace

std::unique_ptr<OutputDevice> ConnectPrinter(const std::string& printer,
                                             std::chrono::milliseconds patience) {
  SurviveFailedWrites();
  if (printer == SPOOLER) return std::make_unique<SpooledPrinter>(patience);
  return std::make_unique<DirectPrinter>(printer, patience);
}

}  // namespace estimating
