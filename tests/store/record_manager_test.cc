/*
 * Runs the record manager against a real store in a temporary folder, with two managers acting as
 * two stations on the same file. OpenFile wraps one access block and its buffer: Try performs an
 * operation and returns the error, Do also expects no error and returns the status, and Read and
 * ReadAll turn the results into text. The fixture creates the store and the file before either
 * station opens it for use. The tests then cover key order, the current record, read-ahead,
 * transactions, competing stations, and a store that is full, damaged or gone.
 */
#include "store/record_manager.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "support/station.h"

namespace estimating {
namespace {

using namespace std::chrono_literals;

// A record is a unique code of four, a group of two that others may share, and a remark.
FileLayout PartsLayout(size_t recordLength) {
  // Each key is a list of offset and length pairs. The true on the second key lets records share
  // it.
  return {recordLength, {{{{0, 4}}}, {{{4, 2}}, true}}};
}

// One station's use of a file.
class OpenFile {
 public:
  // The block works on buffer_ itself, so Buffer() shows what a read brought in. The question
  // marks make it visible that opening blanks the buffer.
  OpenFile(RecordManager& manager, size_t recordLength, std::string_view name = "PARTS")
      : manager_(manager), buffer_(recordLength, '?') {
    block = {.fileName = name, .buffer = buffer_};
    // Try and not Do, because the fixture builds its OpenFile members before the store exists, and
    // some tests open a file that must fail.
    Try(OP_OPEN);
  }

  // Without a record the buffer stays as it was. For the reads by key, the text given here is the
  // key to look for.
  ErrorNumber Try(Operation operation, std::optional<std::string_view> record = std::nullopt) {
    if (record) StoreText(buffer_, *record);
    block.operation = operation;
    manager_.PerformFileOperation(block);
    return block.errorCode;
  }

  // A missing record or a duplicate key is a status and not an error, so callers compare the
  // status themselves.
  Status Do(Operation operation, std::optional<std::string_view> record = std::nullopt) {
    EXPECT_EQ(Try(operation, record), ERR_NONE) << block.statusDetail;
    return block.status;
  }

  // The record read, or "none".
  std::string Read(Operation operation, std::optional<std::string_view> key = std::nullopt) {
    // The error code is tested too because the expectation in Do does not stop the test, and
    // ReadAll needs "none" to end its loop.
    return Do(operation, key) == STATUS_OK && block.errorCode == ERR_NONE ? Buffer() : "none";
  }

  std::vector<std::string> ReadAll(Operation first = OP_READ_FIRST, Operation next = OP_READ_NEXT) {
    std::vector<std::string> records;
    for (auto record = Read(first); record != "none"; record = Read(next)) {
      records.push_back(record);
    }
    return records;
  }

  void Insert(const std::vector<std::string>& records) {
    for (const std::string& record : records) EXPECT_EQ(Do(OP_INSERT, record), STATUS_OK);
  }

  std::string Buffer() const { return std::string(TrimRight(buffer_)); }

  RecordAccessBlock block;

 private:
  RecordManager& manager_;
  std::string buffer_;
};

// Short and long records are stored in different ways, so every test runs on both.
class Store : public testing::TestWithParam<size_t> {
 protected:
  Store() {
    // The members are already constructed at this point and their first opening found no file, so
    // both stations open it again below.
    manager.CreateStore();
    manager.CreateFile("PARTS", PartsLayout(GetParam()));
    mine.Do(OP_OPEN);
    theirs.Do(OP_OPEN);
  }

  // "0000aa" and so on.
  std::vector<std::string> InsertNumbered(int count) {
    std::vector<std::string> records;
    records.reserve(count);
    for (int n = 0; n < count; ++n) records.push_back(ZeroFilled(n, 4) + "aa");
    // All the inserts share one transaction, and without the Commit they would be undone on
    // return.
    Transaction transaction(manager);
    mine.Insert(records);
    transaction.Commit();
    return records;
  }

  // Leaves record 0010 current, with those after it read ahead.
  void WalkToTen() {
    // The first read gives 0000 and ten more lead to 0010, so at least eleven numbered records
    // must be there.
    mine.Do(OP_READ_FIRST);
    for (int n = 0; n < 10; ++n) mine.Do(OP_READ_NEXT);
  }

  // Runs `work` in a process of its own, and returns how that ended.
  int InAnotherProcess(const std::function<int(RecordManager&, OpenFile&)>& work) {
    // Both managers let go of the store before the fork, so that the child opens its own
    // connection instead of sharing one.
    manager.Disconnect();
    neighbour.Disconnect();
    if (fork() == 0) {
      OpenFile file(manager, GetParam());
      // _exit ends the child without running the exit handlers or destructors it copied from the
      // test. Only the low eight bits of the result reach the parent.
      _exit(work(manager, file));
    }
    int outcome = 0;
    wait(&outcome);
    mine.Do(OP_OPEN);
    return outcome;
  }

  // The folder is declared first and therefore destroyed last, after the managers and files that
  // use it.
  TemporaryFolder folder;
  RecordManager manager{folder.Path()};
  // The short wait lets the test of a busy store give up quickly. The first manager keeps the
  // default, which has to outlast the 30 ms pause there.
  RecordManager neighbour{folder.Path(), 20ms};
  OpenFile mine{manager, GetParam()};
  OpenFile theirs{neighbour, GetParam()};
};

// Twelve bytes just hold the longest record used below, "0001aa their".
INSTANTIATE_TEST_SUITE_P(RecordLength, Store, testing::Values(12, 900));

TEST_P(Store, OrdersKeysAsUnsignedBytesAndDuplicatesAsInserted) {
  // The length is given because a plain literal would end at the NUL.
  const std::string withNul("A\0zzbb", 6);
  mine.Insert({"\xE1xxxbb", "a   aa", "B   bb", withNul});
  EXPECT_EQ(mine.Do(OP_INSERT, "B   cc"), STATUS_DUPLICATE_KEY);
  EXPECT_THAT(mine.ReadAll(), ElementsAre(withNul, "B   bb", "a   aa", "\xE1xxxbb"));
  // "C" lies between "B" and "a", and byte E1 sorts after both only if bytes are compared as
  // unsigned.
  EXPECT_EQ(mine.Read(OP_READ_GREATER_OR_EQUAL, "C"), "a   aa");

  mine.block.keyNumber = 1;
  EXPECT_THAT(mine.ReadAll(), ElementsAre("a   aa", "\xE1xxxbb", "B   bb", withNul));
  EXPECT_THAT(mine.ReadAll(OP_READ_LAST, OP_READ_PREVIOUS),
              ElementsAre(withNul, "B   bb", "\xE1xxxbb", "a   aa"));
  // Key 1 starts at offset 4, so the group is placed there. Of the three records in bb, the first
  // inserted is found.
  EXPECT_EQ(mine.Read(OP_READ_EQUAL, "    bb"), "\xE1xxxbb");
}

TEST_P(Store, AFailedReadKeepsBufferAndCurrentRecord) {
  EXPECT_EQ(mine.Buffer(), "");
  EXPECT_EQ(mine.Do(OP_READ_NEXT), STATUS_NO_CURRENT_RECORD);
  mine.Insert({"0001aa", "0003aa"});
  mine.Do(OP_READ_FIRST);
  for (const Operation miss : {OP_READ_EQUAL, OP_READ_GREATER_OR_EQUAL, OP_READ_PREVIOUS}) {
    const std::string typed = miss == OP_READ_EQUAL ? "0002 typed" : "0009 typed";
    EXPECT_EQ(mine.Do(miss, typed), STATUS_NOT_FOUND);
    EXPECT_EQ(mine.Buffer(), typed);
  }
  // None of the three misses moved the current record from 0001.
  EXPECT_EQ(mine.Read(OP_READ_NEXT), "0003aa");
}

TEST_P(Store, GoesOnFromADeletedRecordAndInAnyKey) {
  mine.Insert({"0004aa", "0002aa", "0003aa", "0001aa"});
  mine.Do(OP_READ_EQUAL, "0002");
  EXPECT_EQ(mine.Do(OP_DELETE), STATUS_OK);
  EXPECT_EQ(mine.Do(OP_DELETE), STATUS_RECORD_CHANGED);
  EXPECT_EQ(mine.Read(OP_READ_NEXT), "0003aa");
  mine.Do(OP_DELETE);
  mine.block.keyNumber = 1;
  // Key 1 holds equal groups in the order of insertion: 0004, 0002, 0003, 0001. With 0002 gone,
  // 0004 comes before the place of 0003; in key 0 it would be 0001.
  EXPECT_EQ(mine.Read(OP_READ_PREVIOUS), "0004aa");
}

TEST_P(Store, AnUpdateMayChangeTheKeyToOneThatIsFree) {
  mine.Insert({"0002bb", "0001aa"});
  EXPECT_EQ(mine.Do(OP_UPDATE, "0002zz"), STATUS_DUPLICATE_KEY);
  // The refused update left "0002zz" in the buffer, and the key is taken from there, although
  // 0001aa is still the current record. The next update therefore changes 0001aa.
  mine.Do(OP_GET_KEY);
  EXPECT_EQ(mine.block.keyString, "0002");
  EXPECT_EQ(mine.Do(OP_UPDATE, "0003zz"), STATUS_OK);
  mine.block.keyNumber = 1;
  EXPECT_THAT(mine.ReadAll(), ElementsAre("0002bb", "0003zz"));
}

TEST_P(Store, APositionNamesItsRecordUntilThatIsGone) {
  mine.Insert({"0002aa", "0001aa"});
  mine.Do(OP_GET_POSITION);
  const int64_t position = mine.block.position;
  const std::string keyString = mine.block.keyString;
  // Puts back both saved values and blanks the buffer, so that a hit can come only from the
  // position.
  const auto readBack = [&] {
    mine.block.position = position;
    mine.block.keyString = keyString;
    return mine.Read(OP_READ_POSITION, "");
  };
  EXPECT_EQ(readBack(), "0001aa");
  mine.Do(OP_READ_NEXT);
  mine.Do(OP_RESERVED_13);
  // The delete has to hit 0001aa, since the other station can then insert that code and 0002aa is
  // still there at the end. The new record has the same key but does not answer to the old
  // position.
  mine.Do(OP_DELETE);
  theirs.Insert({"0001aa new"});
  EXPECT_EQ(readBack(), "none");
  EXPECT_THAT(mine.ReadAll(), ElementsAre("0001aa new", "0002aa"));
}

TEST_P(Store, KeepsWithinARange) {
  mine.Insert({"A9", "B1", "B2", "B\xFF\xFF\xFF", "C1"});
  mine.block.rangePrefix = "B";
  EXPECT_THAT(mine.ReadAll(), ElementsAre("B1", "B2", "B\xFF\xFF\xFF"));
  EXPECT_THAT(mine.ReadAll(OP_READ_LAST, OP_READ_PREVIOUS),
              ElementsAre("B\xFF\xFF\xFF", "B2", "B1"));
  // The search starts at "A", but A9 is outside the range and must be passed over.
  EXPECT_EQ(mine.Read(OP_READ_GREATER_OR_EQUAL, "A"), "B1");
  mine.block.rangePrefix = "";
  // B1 is still current from the search above. With the prefix cleared, the walk goes on past the
  // last B to C1.
  EXPECT_THAT(mine.ReadAll(OP_READ_NEXT), ElementsAre("B2", "B\xFF\xFF\xFF", "C1"));

  mine.block.rangePrefix = "B";
  EXPECT_EQ(mine.Do(OP_DELETE_RANGE), STATUS_OK);
  EXPECT_THAT(theirs.ReadAll(), ElementsAre("A9", "C1"));
}

TEST_P(Store, AWalkOverManyBatchesMissesNothing) {
  std::vector<std::string> records = InsertNumbered(1600);
  // All the records share the group aa, so in this key a batch can go on correctly only by the
  // order of insertion.
  mine.block.keyNumber = 1;
  EXPECT_EQ(mine.ReadAll(), records);
  std::ranges::reverse(records);
  EXPECT_EQ(mine.ReadAll(OP_READ_LAST, OP_READ_PREVIOUS), records);
  WalkToTen();
  // Records after 0010 were read ahead, and turning back must not serve one of them.
  EXPECT_EQ(mine.Read(OP_READ_PREVIOUS), "0009aa");
}

TEST_P(Store, NeverServesARecordThatThisStationHasChangedSince) {
  InsertNumbered(20);
  // A second use of the file through the same manager, whose changes reach a record that `mine`
  // has already read ahead.
  OpenFile second(manager, GetParam());
  Transaction transaction(manager);
  second.Do(OP_READ_EQUAL, "0011");

  WalkToTen();
  second.Do(OP_UPDATE, "0011aa new");
  EXPECT_EQ(mine.Read(OP_READ_NEXT), "0011aa new");
  WalkToTen();
  second.Do(OP_DELETE);
  EXPECT_EQ(mine.Read(OP_READ_NEXT), "0012aa");
  WalkToTen();
  second.Insert({"0011aa back"});
  EXPECT_EQ(mine.Read(OP_READ_NEXT), "0011aa back");
  WalkToTen();
  // Creating the file anew empties it, and what was read ahead must go with it.
  manager.CreateFile("PARTS", PartsLayout(GetParam()));
  EXPECT_EQ(mine.Read(OP_READ_NEXT), "none");
}

TEST_P(Store, SeesAnotherStationsChangeAfterAKeyAndInATransaction) {
  InsertNumbered(20);
  theirs.Do(OP_READ_EQUAL, "0011");

  WalkToTen();
  theirs.Do(OP_UPDATE, "0011aa one");
  // Read-ahead may hide another station's change until it is dropped, either by this call or by
  // starting a transaction, as below.
  manager.ForgetReadAhead();
  EXPECT_EQ(mine.Read(OP_READ_NEXT), "0011aa one");

  WalkToTen();
  theirs.Do(OP_UPDATE, "0011aa two");
  const Transaction transaction(manager);
  EXPECT_EQ(mine.Read(OP_READ_NEXT), "0011aa two");
}

TEST_P(Store, RefusesToOverwriteWhatAnotherStationChanged) {
  mine.Insert({"0001aa"});
  theirs.Do(OP_READ_FIRST);
  theirs.Do(OP_UPDATE, "0001aa their");
  EXPECT_EQ(mine.Do(OP_UPDATE, "0001aa mine"), STATUS_RECORD_CHANGED);
  EXPECT_EQ(mine.Do(OP_DELETE), STATUS_RECORD_CHANGED);
  EXPECT_EQ(mine.Read(OP_READ_FIRST), "0001aa their");
  EXPECT_EQ(mine.Do(OP_DELETE), STATUS_OK);
  // The record is gone by now, which is reported in the same way as a change.
  EXPECT_EQ(theirs.Do(OP_UPDATE), STATUS_RECORD_CHANGED);
}

TEST_P(Store, UndoesATransactionThatIsNotCommitted) {
  const std::vector<std::string> records = InsertNumbered(20);
  {
    const Transaction transaction(manager);
    mine.Do(OP_READ_EQUAL, "0011");
    mine.Do(OP_DELETE);
    mine.Insert({"0099aa"});
    EXPECT_EQ(theirs.ReadAll(), records);
    // Fills the read-ahead while 0011 is deleted. Once the transaction is undone, the next read
    // must find 0011 again.
    WalkToTen();
  }
  EXPECT_EQ(mine.Read(OP_READ_NEXT), "0011aa");
  EXPECT_EQ(mine.ReadAll(), records);
}

TEST_P(Store, ASnapshotSeesOneMomentAndHoldsUpNobody) {
  mine.Insert({"0001aa"});
  {
    const Snapshot snapshot(manager);
    theirs.Insert({"0002aa"});
    // A write inside a snapshot is refused at once, while the other station's insert just before
    // it went through.
    EXPECT_EQ(mine.Try(OP_INSERT, "0003aa"), ERR_INTERNAL);
    EXPECT_THAT(mine.ReadAll(), ElementsAre("0001aa"));
  }
  EXPECT_EQ(mine.Read(OP_READ_NEXT), "0002aa");
}

// Even where the user may write, which is where the tests run, if they run as root.
TEST_P(Store, AReaderSeesTheSavesOfOthersAndWritesNothing) {
  RecordManager reader(folder.Path(), StoreAccess::READ_ONLY);
  OpenFile reading(reader, GetParam());
  mine.Insert({"0001aa"});
  EXPECT_THAT(reading.ReadAll(), ElementsAre("0001aa"));
  EXPECT_EQ(reading.Try(OP_INSERT, "0002aa"), ERR_STORE_IO);
  EXPECT_THAT(reading.block.statusDetail, HasSubstr("readonly"));
  EXPECT_THAT(mine.ReadAll(), ElementsAre("0001aa"));
}

TEST_P(Store, WaitsForABusyStoreAndThenGivesUpInWords) {
  {
    const Transaction transaction(manager);
    EXPECT_EQ(theirs.Try(OP_INSERT, "0001aa"), ERR_STORE_BUSY);
    EXPECT_THAT(theirs.block.statusDetail, HasSubstr("Another station"));
  }
  Transaction transaction(neighbour);
  theirs.Insert({"0001aa"});
  // The thread is declared after the transaction, so it is joined before the transaction it
  // commits is destroyed. The duplicate key below shows that the insert waited for that commit.
  const std::jthread later([&] {
    std::this_thread::sleep_for(30ms);
    transaction.Commit();
  });
  EXPECT_EQ(mine.Do(OP_INSERT, "0001bb"), STATUS_DUPLICATE_KEY);
}

TEST_P(Store, AKilledStationLeavesWhatItCommittedAndNothingElse) {
  InAnotherProcess([](RecordManager& station, OpenFile& file) {
    // Inserted outside the transaction, so it is saved at once and must survive the kill. The rest
    // must vanish, leaving 0002 free for the parent.
    file.Insert({"0001aa"});
    const Transaction transaction(station);
    for (int n = 2; n < 5000; ++n) file.Insert({ZeroFilled(n, 4)});
    return raise(SIGKILL);
  });
  mine.Insert({"0002aa"});
  EXPECT_THAT(mine.ReadAll(), ElementsAre("0001aa", "0002aa"));
}

TEST_P(Store, AFullDiskIsAFailureAndLosesNothingThatWasSaved) {
  const int outcome = InAnotherProcess([](RecordManager&, OpenFile& file) {
    // With the signal ignored, writing beyond the size limit fails with an error instead of ending
    // the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit room{100'000, 100'000};
    setrlimit(RLIMIT_FSIZE, &room);
    int saved = 0;
    while (file.Try(OP_INSERT, ZeroFilled(saved, 4)) == ERR_NONE) ++saved;
    // The count travels as an exit status, so it must stay below 256. Zero reports any error other
    // than a full store and fails the test.
    return file.block.errorCode == ERR_STORE_FULL ? saved : 0;
  });
  EXPECT_GT(WEXITSTATUS(outcome), 0);
  EXPECT_THAT(mine.ReadAll(), SizeIs(WEXITSTATUS(outcome)));
}

TEST_P(Store, DamageIsAFailureAndNeverTheEndOfTheFile) {
  InsertNumbered(2000);
  manager.Disconnect();
  neighbour.Disconnect();
  const std::filesystem::path path = folder.Path() / RecordManager::STORE_NAME;
  const auto spoil = [&](size_t offset) {
    std::fstream(path).seekp(static_cast<std::streamoff>(offset)) << std::string(8192, 'x');
  };

  // Half the file's size, rounded down to a multiple of 4096: a size of 204,800 gives 25 * 4096 =
  // 102,400.
  spoil(std::filesystem::file_size(path) / 8192 * 4096);
  ErrorNumber found = ERR_NONE;
  // The spoiled bytes may belong to only one of the keys, so both are walked until an error turns
  // up. Damage taken for the end of the file would leave ERR_NONE.
  for (int key = 0; key < 2 && found == ERR_NONE; ++key) {
    mine.Do(OP_OPEN);
    mine.block.keyNumber = key;
    found = mine.Try(OP_READ_FIRST);
    while (found == ERR_NONE && mine.block.status == STATUS_OK) found = mine.Try(OP_READ_NEXT);
  }
  EXPECT_EQ(found, ERR_STORE_DAMAGED);

  manager.Disconnect();
  spoil(0);
  EXPECT_EQ(mine.Try(OP_INITIALIZE), ERR_STORE_DAMAGED);

  manager.Disconnect();
  std::filesystem::remove(path);
  EXPECT_EQ(mine.Try(OP_INITIALIZE), ERR_STORE_MISSING);
  // Looking for a missing store must not create an empty one in its place.
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_P(Store, RefusesUnknownFilesAndWrongLayouts) {
  EXPECT_EQ(OpenFile(manager, 8, "OTHER").block.errorCode, ERR_STORE_MISSING);
  EXPECT_EQ(OpenFile(manager, 8, "A];--").block.errorCode, ERR_INTERNAL);
  // The file exists but with another record length, and reading it must fail rather than return
  // records cut wrongly.
  EXPECT_EQ(OpenFile(manager, 8).Try(OP_READ_FIRST), ERR_STORE_DAMAGED);
}

}  // namespace
}  // namespace estimating
