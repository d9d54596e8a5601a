/*
 * Tests printers, the spooler and report files against real files, named pipes and shell scripts
 * in a temporary folder. ErrorOf turns a thrown Error into its number, CloseWithRoomFor plays a
 * full disk, and InstallSpooler puts a script named lp at the front of the search path. Several
 * tests close a device again after a failure, to see that the output goes on where it stopped,
 * neither lost nor repeated.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/descriptor.h"
#include "platform/printer.h"
#include "platform/report_file.h"
#include "support/station.h"

namespace estimating {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds IMPATIENT(20);

ErrorNumber ErrorOf(const std::function<void()>& step) {
  try {
    step();
    return ERR_NONE;
  } catch (const Error& error) {
    return error.Number();
  }
}

// Closes `device` on a disk where no file may grow beyond `room` bytes.
ErrorNumber CloseWithRoomFor(rlim_t room, OutputDevice& device) {
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // Only the soft limit is lowered, since an ordinary process could not raise the hard one again.
  // The limit holds for the whole process, so it is put back right after the Close. A write that
  // starts at the limit raises SIGXFSZ, which ends the process unless that signal is ignored or
  // handled.
  const rlimit tight{room, before.rlim_max};
  setrlimit(RLIMIT_FSIZE, &tight);
  const ErrorNumber error = ErrorOf([&] { device.Close(); });
  setrlimit(RLIMIT_FSIZE, &before);
  return error;
}

// More than a pipe holds, and no two lines alike.
std::string LongReport() {
  std::string report;
  // Comes to 198,890 bytes, where a Linux pipe holds 65,536 by default.
  for (int line = 0; line < 30'000; ++line) report += std::to_string(line) + "\r\n";
  return report;
}

class Output : public testing::Test {
 protected:
  // The environment outlives the test, and the folder put at its front does not.
  ~Output() override { setenv("PATH", searchPath.c_str(), 1); }

  void InstallSpooler(const std::string& script) {
    std::ofstream(folder.Path() / "lp") << "#!/bin/sh\ncd " << folder.Path() << "\n" << script;
    fs::permissions(folder.Path() / "lp", fs::perms::owner_all);
    setenv("PATH", Concat(folder.Path().native(), ":", searchPath).c_str(), 1);
  }

  TemporaryFolder folder;
  // Needs `folder` to be declared first, as members are initialised in order.
  fs::path path = folder.Path() / "output";
  std::string searchPath = getenv("PATH");
};

TEST_F(Output, ThePrinterAppendsUtf8AndGoesOnWhereTheDiskFilledUp) {
  std::ofstream(path) << "old ";
  const auto printer = ConnectPrinter(path);
  printer->Write("\033E\fcaf\x82\r\n");
  // The 11 bytes are for the whole file: 4 of old text, 6 up to "caf", and the first of the two
  // bytes of é. The second Close must therefore go on in the middle of a character.
  EXPECT_EQ(CloseWithRoomFor(11, *printer), ERR_OUT_OF_PAPER);
  printer->Close();
  EXPECT_EQ(ReadWholeFile(path), "old \033E\fcafé\r\n");
}

TEST_F(Output, APrinterThatIsAbsentOrGoesAwayIsAFault) {
  EXPECT_EQ(ErrorOf([&] { ConnectPrinter(path / "nowhere"); }), ERR_DEVICE_FAULT);
  mkfifo(path.c_str(), 0600);
  EXPECT_EQ(ErrorOf([&] { ConnectPrinter(path); }), ERR_DEVICE_FAULT);

  // Opened without blocking, since opening a pipe to read would otherwise wait for a writer.
  Descriptor reader(open(path.c_str(), O_RDONLY | O_NONBLOCK));
  const auto printer = ConnectPrinter(path);
  reader.Close();
  printer->Write("line");
  EXPECT_EQ(ErrorOf([&] { printer->Flush(); }), ERR_DEVICE_FAULT);
}

TEST_F(Output, APrinterThatHangsTimesOutAndLosesNothing) {
  mkfifo(path.c_str(), 0600);
  const Descriptor reader(open(path.c_str(), O_RDONLY | O_NONBLOCK));
  const auto printer = ConnectPrinter(path, IMPATIENT);
  printer->Write(LongReport());

  std::string printed;
  // Starts at -1 because the round that succeeds is counted too: two time-outs and a success end
  // at 2.
  int timeOuts = -1;
  ErrorNumber error = ERR_DEVICE_TIMEOUT;
  for (; error == ERR_DEVICE_TIMEOUT; ++timeOuts) {
    error = ErrorOf([&] { printer->Close(); });
    char buffer[4096];
    // Empties the pipe, so that the next Close has room; read gives -1 when nothing is waiting and
    // 0 once the writer has gone.
    for (ssize_t n = 0; (n = read(reader.Number(), buffer, sizeof buffer)) > 0;) {
      printed.append(buffer, n);
    }
  }
  EXPECT_EQ(error, ERR_NONE);
  EXPECT_GT(timeOuts, 0);
  // Compared by hand, so that a failure does not print both reports in full.
  EXPECT_TRUE(printed == LongReport());
}

TEST_F(Output, TheSpoolerGetsTheWholeJobOnceAndNoOtherDescriptor) {
  // Opened without O_CLOEXEC, so the script would inherit it unless the printer code prevents
  // that.
  const Descriptor inheritable(open((folder.Path() / "lock").c_str(), O_CREAT | O_RDONLY, 0600));
  const auto printer = ConnectPrinter("spooler");
  printer->Write(LongReport());
  EXPECT_EQ(CloseWithRoomFor(100, *printer), ERR_OUT_OF_PAPER);  // the job waits in a file
  // The first script leaves the job unread, the second reads it all and then fails; in both cases
  // the job must be kept for another try.
  for (const char* failing : {"exit 0", "cat > /dev/null; exit 1"}) {
    InstallSpooler(failing);
    EXPECT_EQ(ErrorOf([&] { printer->Close(); }), ERR_DEVICE_FAULT) << failing;
  }
  // The script appends, so a job sent twice would show up twice in the output.
  InstallSpooler("cat >> output; ls -l /proc/$$/fd > descriptors");
  printer->Close();
  printer->Close();
  EXPECT_TRUE(ReadWholeFile(path) == LongReport());
  EXPECT_THAT(ReadWholeFile(folder.Path() / "descriptors"),
              testing::AllOf(HasSubstr("pipe:"), Not(HasSubstr("/lock"))));
}

TEST_F(Output, ASpoolerThatHangsTimesOut) {
  InstallSpooler("sleep 100");
  // The short job fits into the pipe, so the time runs out waiting for the script to end; the long
  // one already gets stuck in writing.
  for (const std::string& job : {std::string("short"), LongReport()}) {
    const auto printer = ConnectPrinter("spooler", IMPATIENT);
    printer->Write(job);
    EXPECT_EQ(ErrorOf([&] { printer->Close(); }), ERR_DEVICE_TIMEOUT);
  }
}

TEST_F(Output, AReportFileIsThereWholeOrNotAtAll) {
  auto report = BeginReportFile(path);
  report->Write("caf\x82\r\n");
  report->Flush();
  EXPECT_FALSE(fs::exists(path));
  report->Close();
  EXPECT_EQ(ReadWholeFile(path), "caf\x82\r\n");

  // The path still holds the first report. After the failed Close the folder is empty, so neither
  // the older report nor a part of the new one stays behind.
  report = BeginReportFile(path);
  report->Write(LongReport());
  EXPECT_EQ(CloseWithRoomFor(100, *report), ERR_FILE_ACCESS);
  report.reset();
  EXPECT_TRUE(fs::is_empty(folder.Path()));
}

}  // namespace
}  // namespace estimating
