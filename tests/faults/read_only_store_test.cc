// A dump of a folder that its user may only read: a copy on read-only media, or another user's
// folder. Permission bits do not stop root, so a test that runs as root reads as "nobody".
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "support/station.h"

namespace estimating {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms WRITE_BITS =
    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

struct Outcome {
  int status = -1;
  std::string output;
  std::string errors;
};

std::vector<std::string> Listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

class ReadOnlyStore : public testing::Test {
 protected:
  // The reader runs a copy of the command from a folder that it may reach, wherever the build is.
  ReadOnlyStore() {
    fs::permissions(root.Path(), fs::perms::owner_all | READ_AND_ENTER);
    fs::copy_file(BUILD_FOLDER "/bin/estimating", readersCommand);
    fs::permissions(readersCommand, fs::perms::owner_all | READ_AND_ENTER);
  }

  // Everybody may read `folder`, and nobody may write in it.
  void MakeReadOnly(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      fs::permissions(entry, fs::perms::others_read | fs::perms::group_read, fs::perm_options::add);
      fs::permissions(entry, WRITE_BITS, fs::perm_options::remove);
    }
    fs::permissions(folder, READ_AND_ENTER, fs::perm_options::add);
    fs::permissions(folder, WRITE_BITS, fs::perm_options::remove);
    readOnly_.push_back(folder);
  }

  // So that the folders can be removed by a user who is not root.
  ~ReadOnlyStore() override {
    for (const fs::path& folder : readOnly_) {
      fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    }
  }

  // Runs the estimating command on `data`, as a user who may not write there when `asReader`.
  Outcome Run(const fs::path& data, std::vector<std::string> arguments, bool asReader = false) {
    arguments.insert(arguments.begin(), {"estimating", "--data", data.native()});
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    const fs::path outputFile = scratch.Path() / "output";
    const fs::path errorFile = scratch.Path() / "errors";
    const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errors = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const pid_t child = fork();
    if (child == 0) {
      dup2(output, STDOUT_FILENO);
      dup2(errors, STDERR_FILENO);
      const bool dropped = !asReader || geteuid() != 0 ||
                           (setgroups(0, nullptr) == 0 && setgid(reader_->pw_gid) == 0 &&
                            setuid(reader_->pw_uid) == 0);
      if (dropped)
        execv(asReader ? readersCommand.c_str() : BUILD_FOLDER "/bin/estimating", argv.data());
      _exit(127);
    }
    close(output);
    close(errors);
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadWholeFile(outputFile),
            ReadWholeFile(errorFile)};
  }

  void SetUp() override {
    if (geteuid() != 0) return;
    if (!reader_) GTEST_SKIP() << "Root reads as nobody, and there is no nobody.";
    if (Run(root.Path(), {"--help"}, true).status == 127) {
      GTEST_SKIP() << "nobody cannot reach " << root.Path();
    }
  }

  static constexpr fs::perms READ_AND_ENTER = fs::perms::group_read | fs::perms::group_exec |
                                              fs::perms::others_read | fs::perms::others_exec;

  TemporaryFolder root;     // for the data folders, which the reader must reach
  TemporaryFolder scratch;  // for what the command says
  const fs::path readersCommand = root.Path() / "estimating";

 private:
  const passwd* reader_ = getpwnam("nobody");
  std::vector<fs::path> readOnly_;
};

TEST_F(ReadOnlyStore, IsDumpedAndLeftAsItWas) {
  const fs::path data = root.Path() / "data";
  ASSERT_EQ(Run(data, {"init", "--sample"}).status, 0);
  const Outcome owners = Run(data, {"dump", "CLIENT", "--csv"});
  ASSERT_EQ(owners.status, 0) << owners.errors;
  MakeReadOnly(data);
  const std::vector<std::string> before = Listing(data);

  const Outcome readers = Run(data, {"dump", "CLIENT", "--csv"}, true);
  EXPECT_EQ(readers.errors, "");
  EXPECT_EQ(readers.status, 0);
  EXPECT_EQ(readers.output, owners.output);
  EXPECT_THAT(readers.output, HasSubstr("Harbor Light Bakery"));
  EXPECT_EQ(Listing(data), before);

  // The reader really may not write here.
  const fs::path lines = root.Path() / "KRPICK.txt";
  std::ofstream(lines) << "00010007\n";
  fs::permissions(lines, fs::perms::others_read, fs::perm_options::add);
  const Outcome load = Run(data, {"load", "KRPICK", lines.native()}, true);
  EXPECT_EQ(load.status, 1);
  EXPECT_THAT(load.errors, HasSubstr("readonly"));
}

// A copy made while a station worked has that station's latest saves in its log.
TEST_F(ReadOnlyStore, ReadsTheLogOfACopyOrSaysWhyItCannot) {
  Station station;
  station.Add(CampaignRecord{"0001", "FALL", "In the log"});
  const fs::path store = station.Folder() / "estimating.db";
  ASSERT_GT(fs::file_size(store.native() + "-wal"), 0);
  const fs::path whole = root.Path() / "whole";
  const fs::path withoutIndex = root.Path() / "without-index";
  for (const fs::path& copy : {whole, withoutIndex}) {
    fs::create_directory(copy);
    for (const std::string_view suffix : {"", "-wal", "-shm"}) {
      if (copy == withoutIndex && suffix == "-shm") continue;
      fs::copy_file(store.native() + std::string(suffix), copy / Concat("estimating.db", suffix));
    }
    MakeReadOnly(copy);
  }

  const Outcome fromWhole = Run(whole, {"dump", "HDCAMP"}, true);
  EXPECT_EQ(fromWhole.errors, "");
  EXPECT_EQ(fromWhole.status, 0);
  EXPECT_THAT(fromWhole.output, HasSubstr("0001FALLIn the log"));

  const Outcome fromPart = Run(withoutIndex, {"dump", "HDCAMP"}, true);
  EXPECT_EQ(fromPart.errors, Concat("estimating: The latest saves, in ", withoutIndex.native(),
                                    "/estimating.db-wal, cannot be read without leave to write "
                                    "in the folder.\n"));
  EXPECT_EQ(fromPart.status, 1);
  EXPECT_EQ(fromPart.output, "");
  EXPECT_EQ(Listing(withoutIndex),
            (std::vector<std::string>{"estimating.db", "estimating.db-wal"}));
}

// No store has a rollback journal, since every store is in WAL mode; but should one, the journal
// is undone where that is allowed, and nothing is read where it is not.
TEST_F(ReadOnlyStore, UndoesAnUnfinishedSaveOnlyWhereItMayWrite) {
  const fs::path data = root.Path() / "data";
  ASSERT_EQ(Run(data, {"init", "--sample"}).status, 0);
  const fs::path store = data / "estimating.db";
  const fs::path writable = root.Path() / "writable";
  const fs::path readOnly = root.Path() / "read-only";
  {
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &connection), SQLITE_OK);
    const auto run = [&](const char* sql) {
      return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
    };
    // A small cache makes the save spill into the file before it is committed.
    EXPECT_EQ(run("PRAGMA journal_mode = DELETE; PRAGMA cache_size = 1; BEGIN"), SQLITE_OK);
    EXPECT_EQ(run("DELETE FROM CLIENT; DELETE FROM KRAUDIT2; DELETE FROM KRBILEST"), SQLITE_OK);
    for (const fs::path& copy : {writable, readOnly}) {
      fs::create_directory(copy);
      for (const std::string_view suffix : {"", "-journal"}) {
        fs::copy_file(store.native() + std::string(suffix), copy / Concat("estimating.db", suffix));
      }
    }
    sqlite3_close(connection);
  }
  ASSERT_GT(fs::file_size(writable / "estimating.db-journal"), 0);
  MakeReadOnly(readOnly);

  const Outcome fromReadOnly = Run(readOnly, {"dump", "CLIENT"}, true);
  EXPECT_EQ(fromReadOnly.errors, Concat("estimating: An unfinished save, in ", readOnly.native(),
                                        "/estimating.db-journal, cannot be undone without leave "
                                        "to write in the folder.\n"));
  EXPECT_EQ(fromReadOnly.status, 1);

  const Outcome fromWritable = Run(writable, {"dump", "CLIENT"});
  EXPECT_EQ(fromWritable.errors, "");
  EXPECT_THAT(fromWritable.output, HasSubstr("Harbor Light Bakery"));
  EXPECT_FALSE(fs::exists(writable / "estimating.db-journal"));
}

}  // namespace
}  // namespace estimating
