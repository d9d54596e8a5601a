/*
 * Writes a report under a draft name and renames it when whole. Write only queues, Flush drains
 * the queue into the draft, and Close flushes, syncs, renames and closes in that order; an open
 * draft means an unfinished report.
 */
#include "platform/report_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "base/error.h"
#include "platform/descriptor.h"

namespace estimating {
namespace {

class ReportFile final : public OutputDevice {
 public:
  explicit ReportFile(const std::string& path)
      : path_(path), draftPath_(path + ".part"), draft_(CreateDraft()) {}

  ~ReportFile() override {
    if (draft_.IsOpen()) unlink(draftPath_.c_str());
  }

  void Write(std::string_view bytes) override { queue_ += bytes; }

  void Flush() override {
    if (const int failure = Drain(draft_.Number(), queue_)) Fail(failure);
  }

  void Close() override {
    if (!draft_.IsOpen()) return;
    Flush();
    // Some file systems tell of a full disk only now.
    if (fdatasync(draft_.Number()) != 0) Fail(errno);
    if (std::rename(draftPath_.c_str(), path_.c_str()) != 0) Fail(errno);
    // Last, so that a failure above leaves the draft open for another Close, and the destructor
    // removes it only if none succeeded.
    draft_.Close();
  }

 private:
  // The old files are removed, not overwritten: they may belong to another member of the group.
  Descriptor CreateDraft() const {
    for (const char* old : {path_.c_str(), draftPath_.c_str()}) {
      if (unlink(old) != 0 && errno != ENOENT) Fail(errno);
    }
    // O_EXCL refuses a file that has turned up since the removal.
    Descriptor draft(open(draftPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!draft.IsOpen()) Fail(errno);
    return draft;
  }

  [[noreturn]] void Fail(int failure) const {
    throw Error(ERR_FILE_ACCESS, WithCause("The report " + path_ + " cannot be written", failure));
  }

  // The two paths stand before draft_, since members are built in this order and CreateDraft reads
  // both.
  std::string path_;
  std::string draftPath_;
  Descriptor draft_;
  std::string queue_;
};

}  // namespace

std::unique_ptr<OutputDevice> BeginReportFile(const std::filesystem::path& path) {
  SurviveFailedWrites();
  return std::make_unique<ReportFile>(path);
}

}  // namespace estimating
