/*
 * Turns the operations on one keyed file into SQL on one table, whose rows carry a blob for each
 * distinct key beside the position and the image. No cursor stays open between calls: a step to
 * the next or previous record starts from the key and position of the block's current record.
 * Reads that can begin a walk, and its steps, fill the block's read-ahead in Fetch and take one
 * record from it in TakeFetched. Writes raise `version_`, and a batch that carries another version
 * is not served. Update and Delete also match the old image, so a row changed meanwhile is left
 * alone.
 */
#include "store/keyed_table.h"

#include <algorithm>

#include "base/fields.h"

namespace estimating {
namespace {

// Short records lie in the order of key 0, so that a walk reads neighbouring bytes. Long ones would
// make that tree deep, and are reached through an index instead.
constexpr size_t LONGEST_CLUSTERED_RECORD = 200;

// A read within a range will be followed by more; any other may well be the only one.
constexpr size_t FIRST_BATCH_IN_RANGE = 64;
// Limits the doubling of batches in ReadOn. One is added to the quotient there, since a batch of 0
// would fetch nothing and look like the end of the file. Records of 100 bytes stop at 1 + 327 =
// 328.
constexpr size_t MOST_BYTES_IN_BATCH = 32768;

// The places take the old key 0, the position and the old image, in that order and after any
// others in the statement. Key 0 comes first because the table or its index is ordered by it.
constexpr std::string_view IS_UNCHANGED = " WHERE key0 = ? AND position = ? AND image = ?";

std::string KeyColumn(size_t keyNumber) { return Concat("key", std::to_string(keyNumber)); }

// Duplicates keep the order in which they were inserted, which is that of their positions.
std::string OrderColumns(size_t keyNumber, const KeyDefinition& key) {
  // The same list serves the index, the ORDER BY and the comparison with a place, so that SQLite
  // can walk the index without sorting. Key 2 gives "key2, position" with duplicates and "key2"
  // without.
  return Concat(KeyColumn(keyNumber), key.allowsDuplicates ? ", position" : "");
}

// The column of each of the keys, followed by `after`.
std::string ForEachKey(const std::vector<size_t>& keyNumbers, std::string_view after) {
  // The last column is followed by `after` too, so the caller's SQL must go on with another
  // column: keys 0 and 2 with ", " give "key0, key2, ".
  std::string sql;
  for (const size_t keyNumber : keyNumbers) sql += Concat(KeyColumn(keyNumber), after);
  return sql;
}

// Keeps a key's number only if no earlier key has an equal definition: definitions A, B, A give 0
// and 1. ColumnOf finds the same first number, so the column it names exists.
std::vector<size_t> DistinctKeys(const FileLayout& layout) {
  std::vector<size_t> keyNumbers;
  for (auto key = layout.keys.begin(); key != layout.keys.end(); ++key) {
    if (std::find(layout.keys.begin(), key, *key) == key) {
      keyNumbers.push_back(key - layout.keys.begin());
    }
  }
  return keyNumbers;
}

std::string InsertSql(const std::string& table, const std::vector<size_t>& keyNumbers) {
  std::string places = "?, ?";
  for (size_t n = 0; n < keyNumbers.size(); ++n) places += ", ?";
  return Concat("INSERT INTO [", table, "](", ForEachKey(keyNumbers, ", "),
                "position, image) VALUES(", places, ")");
}

// No key that begins with `prefix` lies above this one.
std::string HighestKey(const KeyDefinition& key, std::string_view prefix) {
  // Adds the key's whole length, not just what the prefix leaves open. With a key of six bytes,
  // "AB" grows to eight, and as SQLite ranks the shorter of two blobs first when one begins the
  // other, "AB" and four bytes of 0xFF still lie below it.
  std::string highest(prefix);
  for (const Segment& segment : key.segments) highest.append(segment.length, '\xFF');
  return highest;
}

std::string_view ImageOf(const RecordAccessBlock& block) {
  return {block.buffer.data(), block.buffer.size()};
}

// Copies without looking at the buffer's length. The two lengths agree because ImageIn holds the
// stored image, and PerformOnOpenFile the buffer, to the layout's record length.
void MakeCurrent(RecordAccessBlock& block, int64_t position, std::string_view image) {
  std::ranges::copy(image, block.buffer.begin());
  block.current.position = block.position = position;
  block.current.image = image;
}

Status StatusOf(Query::Outcome outcome) {
  if (outcome == Query::DUPLICATE) return STATUS_DUPLICATE_KEY;
  return outcome == Query::DONE ? STATUS_OK : STATUS_RECORD_CHANGED;
}

}  // namespace

// The members are built in the order of their declaration, so `name_` and `layout_` are ready for
// the SQL below them. The parameter `name` has been moved from by then and must not be used.
KeyedTable::KeyedTable(Database& database, std::string name, FileLayout layout)
    : database_(database),
      name_(std::move(name)),
      layout_(std::move(layout)),
      storedKeys_(DistinctKeys(layout_)),
      byPosition_(database,
                  Concat("SELECT image FROM [", name_, "] WHERE key0 = ? AND position = ?")),
      insert_(database, InsertSql(name_, storedKeys_)),
      update_(database, Concat("UPDATE [", name_, "] SET ", ForEachKey(storedKeys_, " = ?, "),
                               "image = ?", IS_UNCHANGED)),
      delete_(database, Concat("DELETE FROM [", name_, "]", IS_UNCHANGED)),
      deleteRange_(database, Concat("DELETE FROM [", name_, "] WHERE key0 BETWEEN ? AND ?")) {
  // Fetch and ReadEqual rely on this order of columns: 0 is the position, 1 the image.
  const std::string select = Concat("SELECT position, image FROM [", name_, "]");
  for (size_t keyNumber = 0; keyNumber < layout_.keys.size(); ++keyNumber) {
    const KeyDefinition& key = layout_.keys[keyNumber];
    const std::string column = KeyColumn(ColumnOf(keyNumber));
    const std::string order = OrderColumns(ColumnOf(keyNumber), key);
    const std::string_view place = key.allowsDuplicates ? "(?, ?)" : "(?)";
    const std::string up = Concat(" ORDER BY ", order);
    // DESC covers just the column it follows. Without its own, the position would rise within a
    // run of duplicates while the walk goes back.
    const std::string down =
        Concat(" ORDER BY ", column, " DESC", key.allowsDuplicates ? ", position DESC" : "");
    // Twins get statements of their own over the column they share, so `orders_` is indexed by key
    // number. For key 1 with duplicates, `after` compares (key1, position) > (?, ?), which goes on
    // in the middle of a run of equal keys.
    orders_.push_back({
        .from = {database, Concat(select, " WHERE ", column, " >= ?", up)},
        .after = {database, Concat(select, " WHERE (", order, ") > ", place, up)},
        .before = {database, Concat(select, " WHERE (", order, ") < ", place, down)},
        .last = {database, Concat(select, " WHERE ", column, " <= ?", down)},
    });
  }
}

void KeyedTable::Create() {
  const bool clustered = layout_.recordLength <= LONGEST_CLUSTERED_RECORD;
  // The position is never the row's id: SQLite would not seek by it within a run of duplicates.
  const std::string ending =
      clustered ? Concat(", PRIMARY KEY(", OrderColumns(0, layout_.keys[0]), ")) WITHOUT ROWID")
                : ")";
  // Dropping a table drops its indexes as well, so their names are free again below.
  database_.Execute(Concat("DROP TABLE IF EXISTS [", name_, "]; CREATE TABLE [", name_, "](",
                           ForEachKey(storedKeys_, " BLOB NOT NULL, "),
                           "position INTEGER NOT NULL, image BLOB NOT NULL", ending));
  for (const size_t keyNumber : storedKeys_) {
    // The primary key already keeps a clustered table in the order of key 0.
    if (keyNumber == 0 && clustered) continue;
    const KeyDefinition& key = layout_.keys[keyNumber];
    // Where duplicates are allowed the position is part of the index, so just the pair must be
    // unique. Otherwise a second record with the same key is refused.
    database_.Execute(Concat("CREATE UNIQUE INDEX [", name_, "_", KeyColumn(keyNumber), "] ON [",
                             name_, "](", OrderColumns(keyNumber, key), ")"));
  }
}

size_t KeyedTable::ColumnOf(size_t keyNumber) const {
  return std::ranges::find(layout_.keys, layout_.keys[keyNumber]) - layout_.keys.begin();
}

// The keys come in the order of `storedKeys_`, which is also that of the columns in the insert and
// update statements. Binding them in another order would file records under the wrong keys.
std::vector<std::string> KeyedTable::StoredKeys(std::string_view image) const {
  std::vector<std::string> keys;
  keys.reserve(storedKeys_.size());
  for (const size_t keyNumber : storedKeys_) keys.push_back(layout_.keys[keyNumber].KeyIn(image));
  return keys;
}

std::string_view KeyedTable::ImageIn(const Query& query, int column) const {
  const std::string_view image = query.Bytes(column);
  // TakeFetched cuts the joined images at multiples of the record length, so one image of another
  // length would shift all that follow it.
  if (image.size() != layout_.recordLength) {
    throw Error(ERR_STORE_DAMAGED, "A record is damaged; restore the data from a backup.");
  }
  return image;
}

Status KeyedTable::Read(RecordAccessBlock& block) {
  if (block.operation == OP_READ_NEXT || block.operation == OP_READ_PREVIOUS) return ReadOn(block);

  // `version_` starts at 1, so 0 makes the old batch stale. ReadEqual and ReadPosition do not
  // refill it, and a later step could otherwise go on from records fetched before this read.
  block.readAhead.fileVersion = 0;
  switch (block.operation) {
    case OP_READ_EQUAL:
      return ReadEqual(block);
    case OP_READ_POSITION:
      return ReadPosition(block);
    case OP_READ_FIRST:
      return ReadFrom(block, block.rangePrefix);
    case OP_READ_LAST: {
      const std::string highest = HighestKey(layout_.keys[block.keyNumber], block.rangePrefix);
      Query query(orders_[block.keyNumber].last);
      // The batch is marked as going backwards, so that a following OP_READ_PREVIOUS can continue
      // it and its size can grow.
      return Fetch(block, query.Bind(highest), OP_READ_PREVIOUS, 1);
    }
    default:
      return ReadFrom(block, layout_.keys[block.keyNumber].KeyIn(ImageOf(block)));
  }
}

Status KeyedTable::ReadEqual(RecordAccessBlock& block) {
  const KeyDefinition& definition = layout_.keys[block.keyNumber];
  const std::string key = definition.KeyIn(ImageOf(block));
  Query query(orders_[block.keyNumber].from);
  // The statement finds the first key at or above the one sought, which may be another: a search
  // for "0042" can land on "0043". Among duplicates the one inserted first is found.
  if (!query.Bind(key).NextRow() || !definition.BeginsWith(ImageIn(query, 1), key)) {
    return STATUS_NOT_FOUND;
  }
  MakeCurrent(block, query.Integer(0), query.Bytes(1));
  return STATUS_OK;
}

Status KeyedTable::ReadPosition(RecordAccessBlock& block) {
  Query query(byPosition_);
  // `keyString` must hold key 0 as OP_GET_POSITION left it. A record whose key 0 has changed since
  // then is not found, even though its position is the same.
  if (!query.Bind(block.keyString).Bind(block.position).NextRow()) return STATUS_NOT_FOUND;
  MakeCurrent(block, block.position, ImageIn(query, 0));
  block.readByPosition = block.current;
  return STATUS_OK;
}

Status KeyedTable::ReadFrom(RecordAccessBlock& block, std::string_view key) {
  Query query(orders_[block.keyNumber].from);
  // A key below the range starts at the range: "A" with the prefix "B" starts at "B". A key above
  // it meets a record outside the prefix, which Fetch takes for the end.
  return Fetch(block, query.Bind(std::max<std::string_view>(key, block.rangePrefix)), OP_READ_NEXT,
               block.rangePrefix.empty() ? 1 : FIRST_BATCH_IN_RANGE);
}

Status KeyedTable::ReadOn(RecordAccessBlock& block) {
  if (block.current.position == 0) return STATUS_NO_CURRENT_RECORD;

  const ReadAhead& ahead = block.readAhead;
  // The batch must come from the same file version, direction, key and prefix, and the record last
  // taken from it must still be the current one. The test of `taken` has to precede the index
  // `taken - 1`.
  const bool holds = ahead.fileVersion == version_ && ahead.direction == block.operation &&
                     ahead.keyNumber == block.keyNumber && ahead.rangePrefix == block.rangePrefix &&
                     ahead.taken > 0 && ahead.positions[ahead.taken - 1] == block.current.position;
  // When the batch is used up and the end was seen, TakeFetched answers STATUS_NOT_FOUND without
  // another query.
  if (holds && (ahead.taken < ahead.positions.size() || ahead.reachedEnd)) {
    return TakeFetched(block);
  }

  const KeyDefinition& definition = layout_.keys[block.keyNumber];
  // The place comes from the image as stored, not from the buffer, which the caller may have
  // changed. The row itself need not exist any longer, as the comparison looks strictly beyond it.
  const std::string key = definition.KeyIn(block.current.image);
  KeyOrder& order = orders_[block.keyNumber];
  Query query(block.operation == OP_READ_NEXT ? order.after : order.before);
  query.Bind(key);
  if (definition.allowsDuplicates) query.Bind(block.current.position);

  // Batches grow while they are used up, and start small again when one was fetched in vain.
  const size_t largestBatch = 1 + MOST_BYTES_IN_BATCH / layout_.recordLength;
  // Without a range the sizes run 1, 2, 4 and so on up to the limit; a turn in direction or a
  // write begins again at 1.
  const Status status =
      Fetch(block, query, block.operation, holds ? std::min(2 * ahead.batchSize, largestBatch) : 1);
  // Only a record that disagrees with its own stored key can lead a walk in a circle.
  if (status == STATUS_OK) {
    // After STATUS_NOT_FOUND the current record is still the old one, and the comparison would
    // prove nothing. Going back from "B" to "A" gives a negative `step`, which the sign turns
    // positive. Equal keys pass only where duplicates are allowed.
    const int step = definition.KeyIn(block.current.image).compare(key);
    if ((block.operation == OP_READ_NEXT ? step : -step) < (definition.allowsDuplicates ? 0 : 1)) {
      throw Error(ERR_STORE_DAMAGED, "Records are out of order; restore the data from a backup.");
    }
  }
  return status;
}

Status KeyedTable::Fetch(RecordAccessBlock& block, Query& query, Operation direction,
                         size_t batchSize) {
  ReadAhead& ahead = block.readAhead;
  ahead.positions.clear();
  ahead.images.clear();
  // ReadOn serves nothing from a batch whose `taken` is 0, so one broken off by an error below is
  // not used.
  ahead.taken = 0;
  ahead.batchSize = batchSize;
  ahead.reachedEnd = false;
  ahead.direction = direction;
  ahead.keyNumber = block.keyNumber;
  ahead.rangePrefix = block.rangePrefix;
  ahead.fileVersion = version_;

  const KeyDefinition& definition = layout_.keys[block.keyNumber];
  while (ahead.positions.size() < batchSize && !ahead.reachedEnd) {
    // The end of the rows becomes an empty image, and so ends the batch in the same way as a
    // record outside the prefix.
    const std::string_view image = query.NextRow() ? ImageIn(query, 1) : std::string_view();
    ahead.reachedEnd = image.empty() || !definition.BeginsWith(image, block.rangePrefix);
    if (!ahead.reachedEnd) {
      ahead.positions.push_back(query.Integer(0));
      ahead.images += image;
    }
  }
  return TakeFetched(block);
}

Status KeyedTable::TakeFetched(RecordAccessBlock& block) const {
  ReadAhead& ahead = block.readAhead;
  if (ahead.taken == ahead.positions.size()) return STATUS_NOT_FOUND;
  const size_t length = layout_.recordLength;
  // Images lie end to end in step with `positions`: with records of 100 bytes, the third starts at
  // byte 200.
  MakeCurrent(block, ahead.positions[ahead.taken],
              std::string_view(ahead.images).substr(ahead.taken * length, length));
  ++ahead.taken;
  return STATUS_OK;
}

Status KeyedTable::Insert(RecordAccessBlock& block, int64_t position) {
  ForgetReadAhead();
  const std::vector<std::string> keys = StoredKeys(ImageOf(block));
  Query query(insert_);
  for (const std::string& key : keys) query.Bind(key);
  const Status status = StatusOf(query.Bind(position).Bind(ImageOf(block)).Change());
  // A refused insert leaves the current record as it was. A successful one makes the new record
  // current, so a walk goes on from there.
  if (status == STATUS_OK) {
    block.current = {position, std::string(ImageOf(block))};
    block.position = position;
  }
  return status;
}

Status KeyedTable::Update(RecordAccessBlock& block) {
  if (block.current.position == 0) return STATUS_NO_CURRENT_RECORD;
  ForgetReadAhead();
  const std::vector<std::string> keys = StoredKeys(ImageOf(block));
  const std::string oldKey = layout_.keys[0].KeyIn(block.current.image);
  Query query(update_);
  for (const std::string& key : keys) query.Bind(key);
  // New keys and image come first, then the old values for the condition. The old key 0 is taken
  // from the current image, because the row still lies under it when the caller has changed the
  // key.
  query.Bind(ImageOf(block)).Bind(oldKey).Bind(block.current.position).Bind(block.current.image);
  const Status status = StatusOf(query.Change());
  if (status == STATUS_OK) {
    // The next update or delete compares with this image, so it must be what the table now holds.
    block.current.image = ImageOf(block);
    block.position = block.current.position;
  }
  return status;
}

Status KeyedTable::Delete(const RecordAccessBlock& block) {
  if (block.current.position == 0) return STATUS_NO_CURRENT_RECORD;
  ForgetReadAhead();
  const std::string key = layout_.keys[0].KeyIn(block.current.image);
  Query query(delete_);
  // The block keeps its current record, from which a walk can go on. Deleting it a second time
  // matches no row and gives STATUS_RECORD_CHANGED.
  return StatusOf(query.Bind(key).Bind(block.current.position).Bind(block.current.image).Change());
}

Status KeyedTable::DeleteRange(std::string_view prefix) {
  ForgetReadAhead();
  const std::string highest = HighestKey(layout_.keys[0], prefix);
  Query query(deleteRange_);
  // Goes by key 0 alone and compares no images, so records that other stations have changed are
  // removed too.
  return query.Bind(prefix).Bind(highest).Change() == Query::DONE ? STATUS_OK : STATUS_NOT_FOUND;
}

}  // namespace estimating
