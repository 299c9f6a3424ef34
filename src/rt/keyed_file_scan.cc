// Reads and scans: get by position or key, the key probe, set, next,
// previous, skip and the end tests.
#include <algorithm>
#include <climits>

#include "rt/keyed_file_fault.h"
#include "rt/keyed_file_impl.h"

namespace rt {

namespace {

// Scan statement over key `k` (or record order) in one direction; every
// read statement returns POSITION, the key value, then the fields.
std::string ScanSql(const FileDef& def, int k, bool forward, bool inclusive, const std::string& row) {
  std::string op = std::string(forward ? ">" : "<") + (inclusive ? "=" : "");
  std::string dir = forward ? "" : " DESC";
  if (k == kf::kRecordOrder)
    return row + " WHERE POSITION " + op + " ?2 ORDER BY POSITION" + dir + " LIMIT ?3";
  std::string kc = kf::KeyColumn(*def.keys[k]);
  return row + " WHERE (" + kc + ", POSITION) " + op + " (?1, ?2) ORDER BY " + kc + dir +
         ", POSITION" + dir + " LIMIT ?3";
}

std::string RowSql(const FileDef& def, int k, kf::FieldList only = {}) {
  std::string kc = k >= 0 ? kf::KeyColumn(*def.keys[k]) : "NULL";
  return "SELECT POSITION, " + kc + ", " + kf::FieldColumns(def, only) + " FROM " + kf::TableName(def);
}

void BindValue(sqlite3_stmt* st, int i, const std::string& v) {
  sqlite3_bind_blob(st, i, v.data(), v.size(), SQLITE_TRANSIENT);
}

std::string ColumnBlob(sqlite3_stmt* st, int c) {
  const char* p = static_cast<const char*>(sqlite3_column_blob(st, c));
  return p ? std::string(p, sqlite3_column_bytes(st, c)) : std::string();
}

// Order of two (value, position) entries along a scan direction.
int Order(const std::string& v1, int64_t p1, const std::string& v2, int64_t p2, bool forward) {
  int c = v1.compare(v2);
  if (c == 0) c = p1 < p2 ? -1 : p1 > p2 ? 1 : 0;
  return forward ? c : -c;
}

}  // namespace

int KeyedFile::KeyIndex(const KeyDef& key) {
  for (size_t i = 0; i < def_->keys.size(); ++i)
    if (def_->keys[i] == &key) return static_cast<int>(i);
  Fail(kErrInvalidFile, std::string(key.name) + " is no key of " + std::string(def_->label));
  return kf::kNoScan;
}

// Runs `sql` with `pos` and `value` bound; on a row loads it into the buffer
// and makes it current. No row: 33 (or `miss`), buffer unchanged, no current.
bool KeyedFile::ReadRow(const std::string& sql, const std::string* value, int64_t pos, int miss) {
  int rc;
  sqlite3_stmt* st = impl_->store.Prepare(sql, &rc);
  if (!st) return Fail(kf::ErrorFromSqlite(rc), sqlite3_errmsg(impl_->store.db()));
  if (value) BindValue(st, 1, *value);
  sqlite3_bind_int64(st, 2, pos);
  rc = sqlite3_step(st);
  if (rc != SQLITE_ROW) {
    current_ = 0;
    sqlite3_reset(st);
    return rc == SQLITE_DONE ? Fail(miss) : Fail(kf::ErrorFromSqlite(rc), sqlite3_errmsg(impl_->store.db()));
  }
  const int64_t at = sqlite3_column_int64(st, 0);
  std::vector<uint8_t> loaded = buffer_;
  std::string bad;
  bool sound = kf::LoadFields(*def_, st, 2, loaded.data(), &bad);
  std::string key_value = ColumnBlob(st, 1);
  sqlite3_reset(st);
  if (!sound) return current_ = 0, Damaged(at, bad);
  buffer_.swap(loaded);
  current_ = at;
  impl_->value = std::move(key_value);
  return Ok();
}

// A stored value outside its field's range: the record is damaged.
bool KeyedFile::Damaged(int64_t pos, const std::string& bad) {
  return Fail(kErrDataFile, "damaged record " + std::to_string(pos) + ": " + bad);
}

// Read-ahead entries start from the buffer, so a blank buffer keeps the
// fields left out blank in every record served.
void KeyedFile::DecodeOnly(std::span<const FieldDef* const> fields) {
  Clear();
  impl_->decoded.assign(fields.begin(), fields.end());
  impl_->ahead.entries.clear();
}

void KeyedFile::DecodeWhole() {
  if (impl_->decoded.empty()) return;
  impl_->decoded.clear();
  impl_->ahead.entries.clear();
}

bool KeyedFile::Get(int64_t pos) {
  DecodeWhole();
  if (!EnsureOpen()) return current_ = 0, false;
  std::string value = impl_->value;
  bool ok = ReadRow(RowSql(*def_, kf::kRecordOrder) + " WHERE POSITION = ?2", nullptr, pos,
                    kErrNotAvailable);
  impl_->value = value;
  return ok;
}

bool KeyedFile::Get(const KeyDef& key) {
  DecodeWhole();
  int k = EnsureOpen() ? KeyIndex(key) : kf::kNoScan;
  if (k < 0) return current_ = 0, false;
  std::string value = kf::KeyValue(key, buffer_.data()), scan_value = impl_->value;
  if (!key.keeps_blank && kf::KeyBlank(key, buffer_.data())) return current_ = 0, Fail(kErrKeyNotFound);
  bool ok = ReadRow(RowSql(*def_, k) + " WHERE " + kf::KeyColumn(key) + " = ?1 ORDER BY POSITION LIMIT 1",
                    &value, 0, kErrKeyNotFound);
  impl_->value = scan_value;
  return ok;
}

bool KeyedFile::KeyTaken(const KeyDef& key, int64_t except_pos) {
  int k = EnsureOpen() ? KeyIndex(key) : kf::kNoScan;
  if (k < 0) return false;
  Ok();
  if (!key.keeps_blank && kf::KeyBlank(key, buffer_.data())) return false;
  int rc;
  sqlite3_stmt* st = impl_->store.Prepare("SELECT 1 FROM " + kf::TableName(*def_) + " WHERE " +
                                              kf::KeyColumn(key) + " = ?1 AND POSITION <> ?2 LIMIT 1",
                                          &rc);
  if (!st) return Fail(kf::ErrorFromSqlite(rc));
  BindValue(st, 1, kf::KeyValue(key, buffer_.data()));
  sqlite3_bind_int64(st, 2, except_pos);
  rc = sqlite3_step(st);
  sqlite3_reset(st);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail(kf::ErrorFromSqlite(rc));
  return rc == SQLITE_ROW;
}

void KeyedFile::SetScan(int k, std::string value, int64_t pos) {
  impl_->scan_key = k;
  impl_->value = std::move(value);
  impl_->pos = pos;
  impl_->inclusive = true;
  Ok();
}

// The target before every entry (forward = false) or after every entry.
void KeyedFile::SetEdge(int k, bool end) {
  int len = k >= 0 ? kf::KeyLength(*def_->keys[k]) + 1 : 0;
  SetScan(k, end ? std::string(len, '\xFF') : std::string(), end ? INT64_MAX : 0);
}

void KeyedFile::Set(const KeyDef& key) {
  DecodeWhole();
  if (int k = EnsureOpen() ? KeyIndex(key) : kf::kNoScan; k >= 0) SetEdge(k, false);
}

void KeyedFile::SetEnd(const KeyDef& key) {
  DecodeWhole();
  if (int k = EnsureOpen() ? KeyIndex(key) : kf::kNoScan; k >= 0) SetEdge(k, true);
}

void KeyedFile::SetAt(const KeyDef& key) { SetAt(key, 0); }

void KeyedFile::SetAt(const KeyDef& key, int64_t pos) {
  DecodeWhole();
  if (int k = EnsureOpen() ? KeyIndex(key) : kf::kNoScan; k >= 0)
    SetScan(k, kf::KeyValue(key, buffer_.data()), pos);
}

void KeyedFile::SetRecordOrder() {
  DecodeWhole();
  if (EnsureOpen()) SetEdge(kf::kRecordOrder, false);
}

// The read-ahead entry the next read in `forward` returns from the scan
// state, when the batch decides it; -1 when it cannot tell. `*past`: the
// read continues the batch's scan beyond its last entry. The caller checks
// that the file still stands.
int KeyedFile::Ahead(bool forward, bool* past) const {
  const Impl& s = *impl_;
  const Impl::ReadAhead& a = s.ahead;
  *past = false;
  if (!s.open || a.key != s.scan_key || a.entries.empty()) return -1;
  const bool along = forward == a.forward;
  // Reading on from the entry served last needs no search.
  if (!s.inclusive && a.served < a.entries.size() && a.entries[a.served].pos == s.pos &&
      a.entries[a.served].value == s.value) {
    const size_t i = along ? a.served + 1 : a.served - 1;  // SIZE_MAX before the first
    *past = along && i == a.entries.size();
    return i < a.entries.size() ? static_cast<int>(i) : -1;
  }
  const Impl::Entry& last = a.entries.back();
  // In the batch's order: a read along it passes over these entries; a read
  // against it returns the last of them.
  auto before = [&](const Impl::Entry& e) {
    int c = Order(e.value, e.pos, s.value, s.pos, a.forward);
    return c < 0 || (c == 0 && s.inclusive != along);
  };
  if (along) {
    int c = Order(s.value, s.pos, a.from_value, a.from_pos, a.forward);
    if (c < 0 || (c == 0 && s.inclusive && !a.from_inclusive)) return -1;  // before the batch
  } else if (Order(last.value, last.pos, s.value, s.pos, a.forward) < 0) {
    return -1;  // beyond the batch: entries may come between
  }
  size_t i = std::partition_point(a.entries.begin(), a.entries.end(), before) - a.entries.begin();
  if (along) {
    *past = i == a.entries.size();
    return *past ? -1 : static_cast<int>(i);
  }
  return i == 0 ? -1 : static_cast<int>(i - 1);
}

// Serves the entry after the scan state from the read-ahead while the batch
// holds it and the file's change counter stands: no query and no other file
// check. Otherwise checks the file as every operation does and reads the
// next batch (growing while a scan goes on), serving its first.
bool KeyedFile::Step(bool forward) {
  Impl& s = *impl_;
  Impl::ReadAhead& a = s.ahead;
  bool past = false;
  int i = Ahead(forward, &past);
  if (i >= 0 && s.store.Stands(a.version)) return Serve(i);
  if (!EnsureOpen()) return current_ = 0, false;
  if (s.scan_key == kf::kNoScan) return current_ = 0, Fail(kErrNotAvailable, "no sequence set");
  uint64_t version = s.store.Version();
  a.batch = past && a.version == version ? std::min(a.batch * 2, 512) : 20;
  if (!FillAhead(forward, version)) {
    current_ = 0;
    int err = error_;
    std::string detail = detail_;
    if (err == kErrNotAvailable) SetEdge(s.scan_key, forward);
    return Fail(err, detail);
  }
  return Serve(0);
}

bool KeyedFile::Serve(size_t i) {
  Impl& s = *impl_;
  const Impl::Entry& e = s.ahead.entries[i];
  std::copy(e.buffer.begin(), e.buffer.end(), buffer_.begin());
  current_ = s.pos = e.pos;
  s.value = e.value;
  s.inclusive = false;
  s.ahead.served = i;
  return Ok();
}

bool KeyedFile::FillAhead(bool forward, uint64_t version) {
  Impl& s = *impl_;
  Impl::ReadAhead& a = s.ahead;
  size_t used = 0;
  a.key = s.scan_key;
  a.forward = forward;
  a.version = version;
  a.from_value = s.value;
  a.from_pos = s.pos;
  a.from_inclusive = s.inclusive;
  a.served = SIZE_MAX;
  if (int err = FileFault(def_->dos_name, FileOp::kScan)) {
    a.entries.clear();
    return Fail(err);
  }
  int rc;
  sqlite3_stmt* st =
      s.store.Prepare(ScanSql(*def_, s.scan_key, forward, s.inclusive, RowSql(*def_, s.scan_key, s.decoded)), &rc);
  if (!st) {
    a.entries.clear();
    return Fail(kf::ErrorFromSqlite(rc), sqlite3_errmsg(s.store.db()));
  }
  BindValue(st, 1, s.value);
  sqlite3_bind_int64(st, 2, s.pos);
  sqlite3_bind_int(st, 3, a.batch);
  // Entries are reused from batch to batch; each starts from the buffer so
  // bytes outside the fields stay as they are.
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    if (used == a.entries.size()) a.entries.emplace_back();
    Impl::Entry& e = a.entries[used++];
    e.buffer = buffer_;
    e.pos = sqlite3_column_int64(st, 0);
    std::string bad;
    if (!kf::LoadFields(*def_, st, 2, e.buffer.data(), &bad, s.decoded)) {
      // The entries before a damaged record are served; reading on meets it
      // first in the next batch.
      if (--used > 0) break;
      sqlite3_reset(st);
      a.entries.clear();
      return Damaged(e.pos, bad);
    }
    e.value = ColumnBlob(st, 1);
  }
  if (rc == SQLITE_ROW) rc = SQLITE_DONE;
  sqlite3_reset(st);
  a.entries.resize(used);
  if (rc != SQLITE_DONE) {
    a.entries.clear();
    return Fail(kf::ErrorFromSqlite(rc), sqlite3_errmsg(s.store.db()));
  }
  return !a.entries.empty() || Fail(kErrNotAvailable);
}

bool KeyedFile::Next() { return Step(true); }
bool KeyedFile::Previous() { return Step(false); }

// Finds the entry after (before) the scan state without reading it; false
// at the edge of the scan.
bool KeyedFile::Peek(bool forward, std::string* value, int64_t* pos) {
  Impl& s = *impl_;
  bool past;
  if (int i = Ahead(forward, &past); i >= 0 && s.store.Stands(s.ahead.version)) {
    *value = s.ahead.entries[i].value;
    *pos = s.ahead.entries[i].pos;
    return true;
  }
  int rc;
  std::string sql = "SELECT POSITION, " +
                    (s.scan_key >= 0 ? kf::KeyColumn(*def_->keys[s.scan_key]) : std::string("NULL")) +
                    " FROM " + kf::TableName(*def_);
  sqlite3_stmt* st = impl_->store.Prepare(ScanSql(*def_, s.scan_key, forward, s.inclusive, sql), &rc);
  if (!st) return Fail(kf::ErrorFromSqlite(rc));
  BindValue(st, 1, s.value);
  sqlite3_bind_int64(st, 2, s.pos);
  sqlite3_bind_int(st, 3, 1);
  rc = sqlite3_step(st);
  if (rc == SQLITE_ROW) {
    *pos = sqlite3_column_int64(st, 0);
    *value = ColumnBlob(st, 1);
  }
  sqlite3_reset(st);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail(kf::ErrorFromSqlite(rc));
  return rc == SQLITE_ROW;
}

void KeyedFile::Skip(int64_t n) {
  if (!EnsureOpen() || impl_->scan_key == kf::kNoScan) return;
  Ok();
  bool forward = n > 0;
  for (int64_t i = 0; i < (n < 0 ? -n : n); ++i) {
    std::string value;
    int64_t pos;
    if (!Peek(forward, &value, &pos)) {
      if (!error_) SetEdge(impl_->scan_key, forward);
      return;
    }
    impl_->value = value;
    impl_->pos = pos;
    impl_->inclusive = false;
  }
}

// An entry the read-ahead holds answers without a file check, as a read
// from it would.
bool KeyedFile::AtEdge(bool forward) {
  bool past;
  if (Ahead(forward, &past) >= 0 && impl_->store.Stands(impl_->ahead.version)) return !Ok();
  if (!EnsureOpen()) return true;
  if (impl_->scan_key == kf::kNoScan) return Ok();
  Ok();
  std::string value;
  int64_t pos;
  return !Peek(forward, &value, &pos);
}

bool KeyedFile::Eof() { return AtEdge(true); }
bool KeyedFile::Bof() { return AtEdge(false); }

}  // namespace rt
