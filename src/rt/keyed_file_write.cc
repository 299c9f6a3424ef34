// Writes and maintenance: add, put, delete (each one transaction), create,
// build, pack and records.
#include <sodium.h>
#include <unistd.h>

#include "rt/keyed_file_fault.h"
#include "rt/keyed_file_impl.h"

namespace rt {

namespace {

// Yields "?, ?, ?" for 3 and an empty string for 0. The marks carry no numbers, so SQLite gives
// each the next one after the highest already used in the statement.
std::string Placeholders(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += i ? ", ?" : "?";
  return s;
}

int FieldCount(const FileDef& def) { return static_cast<int>(def.fields.size()) + (def.memo ? 1 : 0); }

// Each name brings its own leading comma, so the result can follow a field list directly and is
// empty when the file has no keys.
std::string KeyColumns(const FileDef& def) {
  std::string s;
  for (const KeyDef* k : def.keys) s += ", " + kf::KeyColumn(*k);
  return s;
}

// "a = ?2, b = ?3, ..." over the fields, memo and key columns.
std::string Assignments(const FileDef& def, bool fields) {
  std::string s;
  // Numbering starts at 2 because ?1 is the position in the WHERE clause. Two fields and one key
  // take ?2, ?3 and ?4; with `fields` false the same key takes ?2, which is where RekeyAll binds
  // it.
  int i = 2;
  auto add = [&](const std::string& col) { s += (s.empty() ? "" : ", ") + col + " = ?" + std::to_string(i++); };
  if (fields) {
    for (const FieldDef* f : def.fields) add("\"" + std::string(ShortName(f->name)) + "\"");
    if (def.memo) add("\"" + std::string(ShortName(def.memo->name)) + "\"");
  }
  for (const KeyDef* k : def.keys) add(kf::KeyColumn(*k));
  return s;
}

}  // namespace

// One statement; false (with the error set) unless it ran to the end.
bool KeyedFile::Run(const std::string& sql, int64_t pos, bool bind_record, int64_t* result) {
  int rc;
  sqlite3_stmt* st = impl_->store.Prepare(sql, &rc);
  if (!st) return Fail(kf::ErrorFromSqlite(rc), sqlite3_errmsg(impl_->store.db()));
  // The result of the bind is ignored, so statements without a ?1, such as the count in Records,
  // can pass through here as well.
  sqlite3_bind_int64(st, 1, pos);
  // BindFields runs first, as its return value is the parameter index at which BindKeys carries
  // on. The order must match the column order in AddBody and Assignments.
  if (bind_record) kf::BindKeys(*def_, st, kf::BindFields(*def_, st, 2, buffer_.data()), buffer_.data());
  rc = sqlite3_step(st);
  if (rc == SQLITE_ROW && result) *result = sqlite3_column_int64(st, 0);
  // One row is all a caller can take, so a row counts as completion. `result` keeps its old value
  // when no row comes, which AddBody relies on.
  if (rc == SQLITE_ROW) rc = SQLITE_DONE;
  // The statement stays in the store's cache and is not finalized here; the reset ends its run so
  // that it does not linger as an active read.
  sqlite3_reset(st);
  if (rc != SQLITE_DONE) return Fail(kf::ErrorFromSqlite(rc), sqlite3_errmsg(impl_->store.db()));
  return true;
}

bool KeyedFile::Exec(const std::string& sql) {
  char* msg = nullptr;
  int rc = sqlite3_exec(impl_->store.db(), sql.c_str(), nullptr, nullptr, &msg);
  std::string detail = msg ? msg : "";
  sqlite3_free(msg);
  return rc == SQLITE_OK || Fail(kf::ErrorFromSqlite(rc), detail);
}

// Runs `body` as one transaction and makes it durable; nothing is left of
// it when any step fails.
bool KeyedFile::Write(bool (KeyedFile::*body)()) {
  if (!EnsureOpen()) return false;
  // IMMEDIATE takes the write lock at the start, so waiting for another writer happens here and
  // not halfway through the body.
  if (!Exec("BEGIN IMMEDIATE")) return false;
  if (!(this->*body)() || !Exec("COMMIT")) {
    // Saved first, because a ROLLBACK that fails in its turn would put its own error in place of
    // the one that matters.
    int err = error_;
    std::string detail = detail_;
    Exec("ROLLBACK");
    return Fail(err, detail);
  }
  // For an enciphered file COMMIT changes only the in-memory database; Persist writes it to disk,
  // and on failure reloads the disk's state, which drops the committed change.
  std::string detail;
  if (int err = impl_->store.Persist(&detail)) {
    if (!impl_->store.db()) Close();  // what the disk holds could not be read back
    return Fail(err, detail);
  }
  return Ok();
}

bool KeyedFile::AddBody() {
  const std::string t = kf::TableName(*def_);
  written_ = 0;
  // Reuses the lowest free position that no record holds: with records 1, 3 and 4 and 2 on the
  // free list, the new one gets 2. Without a usable entry written_ stays 0 and the next step
  // chooses.
  if (def_->reclaim &&
      !Run("SELECT f.POSITION FROM velm_free f WHERE NOT EXISTS (SELECT 1 FROM " + t +
               " WHERE POSITION = f.POSITION) ORDER BY f.POSITION LIMIT 1", 0, false, &written_))
    return false;
  // The 1 bound to ?1 is the increment, not a position: an empty table gives 0 + 1 = 1, and a
  // highest position of 7 gives 8.
  if (!written_ && !Run("SELECT COALESCE(MAX(POSITION), 0) + ?1 FROM " + t, 1, false, &written_)) return false;
  // With three fields, a memo and two keys there are six marks, numbered ?2 to ?7 after the
  // explicit ?1.
  return Run("INSERT INTO " + t + "(POSITION, " + kf::FieldColumns(*def_) + KeyColumns(*def_) +
                 ") VALUES(?1, " + Placeholders(FieldCount(*def_) + def_->keys.size()) + ")",
             written_, true, nullptr) &&
         (!def_->reclaim || Run("DELETE FROM velm_free WHERE POSITION = ?1", written_, false, nullptr)) &&
         Unfaulted(FileOp::kAdd);
}

bool KeyedFile::PutBody() {
  // No row changed means the record is gone, perhaps deleted through another connection; the
  // failure makes Write roll back.
  return Run("UPDATE " + kf::TableName(*def_) + " SET " + Assignments(*def_, true) + " WHERE POSITION = ?1",
             current_, true, nullptr) &&
         (sqlite3_changes(impl_->store.db()) == 1 || Fail(kErrNotAvailable)) && Unfaulted(FileOp::kPut);
}

bool KeyedFile::DeleteBody() {
  // The change count must be read before the insert into velm_free, which would overwrite it. OR
  // IGNORE accepts a position that is already listed.
  return Run("DELETE FROM " + kf::TableName(*def_) + " WHERE POSITION = ?1", current_, false, nullptr) &&
         (sqlite3_changes(impl_->store.db()) == 1 || Fail(kErrNotAvailable)) &&
         (!def_->reclaim || Run("INSERT OR IGNORE INTO velm_free VALUES(?1)", current_, false, nullptr)) &&
         Unfaulted(FileOp::kDelete);
}

// Last step of a write's transaction: a fault a test installed fails it
// after its statements ran, so the rollback has something to undo.
bool KeyedFile::Unfaulted(FileOp op) {
  int err = FileFault(def_->dos_name, op);
  return !err || Fail(err);
}

bool KeyedFile::Add() {
  if (!Write(&KeyedFile::AddBody)) return false;
  // Moved only after the write is durable, so a failed add leaves the current record as it was.
  current_ = written_;
  return true;
}

bool KeyedFile::Put() {
  if (!current_) return Fail(kErrNotAvailable);
  bool ok = Write(&KeyedFile::PutBody);
  if (error_ == kErrNotAvailable) current_ = 0;
  return ok;
}

bool KeyedFile::Delete() {
  if (!current_) return Fail(kErrNotAvailable);
  bool ok = Write(&KeyedFile::DeleteBody);
  // Any other failure keeps the position, so the same record is still current and the delete can
  // be tried again.
  if (ok || error_ == kErrNotAvailable) current_ = 0;
  return ok;
}

// Returns 0 for an empty file and also on failure; only the error state tells the two apart.
int64_t KeyedFile::Records() {
  int64_t n = 0;
  if (EnsureOpen() && Run("SELECT COUNT(*) FROM " + kf::TableName(*def_), 0, false, &n)) Ok();
  return n;
}

// ---- Maintenance ----

bool KeyedFile::OpenStore(bool create, bool keys_may_be_stale) {
  if (impl_->open) return true;
  // A repeated sodium_init returns 1, so only a negative result is a failure.
  if (sodium_init() < 0) return Fail(kErrDataFile, "no cipher library");
  std::string detail;
  int err = impl_->store.Open(path(), *def_, create, &detail);
  if (!err && !create) err = kf::CheckSchema(*def_, impl_->store.db(), &detail);
  // Only Build passes `keys_may_be_stale`, since it is about to recompute the very keys the check
  // complains about.
  if (err == kErrRebuildKeys && keys_may_be_stale) err = 0;
  if (err) {
    impl_->store.Close();
    return Fail(err, detail);
  }
  impl_->open = true;
  return true;
}

bool KeyedFile::Create(bool even_without_attribute) {
  if (!def_->create && !even_without_attribute) return Fail(kErrNoCreate);
  Close();
  if (!OpenStore(true, false)) return false;
  // The file counts as open only once its tables are committed and persisted, so the flag set by
  // OpenStore is taken back until then.
  impl_->open = false;
  bool ok = Exec("BEGIN; " + kf::CreateSql(*def_) + kf::MetaSql(*def_) + "COMMIT;");
  std::string detail;
  int err = ok ? impl_->store.Persist(&detail) : error_;
  if (!err) {
    impl_->open = true;
    return Ok();
  }
  // An enciphered file reaches its path only when Persist succeeds, so after a failure whatever
  // stands there belongs to someone else and must stay.
  if (def_->owner_password_setting.empty()) unlink(path().c_str());  // ours, made just now
  impl_->store.Close();
  return Fail(err, detail.empty() ? detail_ : detail);
}

bool KeyedFile::BuildBody() {
  const std::string t = kf::TableName(*def_);
  std::string sql;
  // With the indexes dropped first, rewriting the key columns does not have to maintain them row
  // by row; they are built once at the end.
  for (const KeyDef* k : def_->keys) sql += "DROP INDEX IF EXISTS \"" + std::string(ShortName(k->name)) + "\";";
  if (!Exec(sql)) return false;
  for (const KeyDef* k : def_->keys) {
    // A key whose column the table lacks gets it added here, before RekeyAll fills it.
    int64_t has = 0;
    if (!Run("SELECT COUNT(*) FROM pragma_table_info('" + std::string(def_->label) +
                 "') WHERE name = 'key_" + std::string(ShortName(k->name)) + "'", 0, false, &has) ||
        (!has && !Exec("ALTER TABLE " + t + " ADD COLUMN " + kf::KeyColumn(*k) + " BLOB")))
      return false;
  }
  if (!RekeyAll()) return false;
  sql.clear();
  for (const KeyDef* k : def_->keys) sql += kf::IndexSql(*def_, *k) + ";";
  return Exec(sql + kf::MetaSql(*def_));
}

// Recomputes every record's key columns from its fields.
bool KeyedFile::RekeyAll() {
  // buffer_ serves as the work area for decoding each row, so the caller's record is put back at
  // the end, on failure too.
  std::vector<uint8_t> saved = buffer_;
  sqlite3_stmt* st = nullptr;
  // The NULL fills column 1 so that the fields begin at column 2, the index given to LoadFields.
  std::string select = "SELECT POSITION, NULL, " + kf::FieldColumns(*def_) + " FROM " + kf::TableName(*def_);
  int rc = sqlite3_prepare_v2(impl_->store.db(), select.c_str(), -1, &st, nullptr);
  std::string update = "UPDATE " + kf::TableName(*def_) + " SET " + Assignments(*def_, false) + " WHERE POSITION = ?1";
  bool ok = rc == SQLITE_OK || Fail(kf::ErrorFromSqlite(rc));
  while (ok && (rc = sqlite3_step(st)) == SQLITE_ROW) {
    std::string bad;
    if (!kf::LoadFields(*def_, st, 2, buffer_.data(), &bad)) {
      ok = Damaged(sqlite3_column_int64(st, 0), bad);
      break;
    }
    sqlite3_stmt* up = impl_->store.Prepare(update, &rc);
    ok = up || Fail(kf::ErrorFromSqlite(rc));
    if (!ok) break;
    sqlite3_bind_int64(up, 1, sqlite3_column_int64(st, 0));
    kf::BindKeys(*def_, up, 2, buffer_.data());
    rc = sqlite3_step(up);
    sqlite3_reset(up);
    ok = rc == SQLITE_DONE || Fail(kf::ErrorFromSqlite(rc));
  }
  // `rc` is shared with the update, but the loop ends with `ok` still true only through the scan's
  // own step, so here it holds the scan's result.
  if (ok && rc != SQLITE_DONE) ok = Fail(kf::ErrorFromSqlite(rc));
  // This statement is outside the store's cache, so FinalizeAll would miss it, and sqlite3_close
  // refuses a connection that still has one.
  sqlite3_finalize(st);
  buffer_ = saved;
  return ok;
}

bool KeyedFile::Build() {
  // Opened here first, because stale keys must be let through.
  if (!impl_->open && !OpenStore(false, true)) return false;
  impl_->scan_key = kf::kNoScan;
  bool ok = Write(&KeyedFile::BuildBody);
  // A rolled-back build may leave the keys stale, so the file must not stay open as if they had
  // passed the check.
  if (!ok) Close();
  return ok;
}

bool KeyedFile::PackBody() {
  if (!def_->renumber_on_pack) return true;
  const std::string t = kf::TableName(*def_);
  std::vector<int64_t> positions;
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(impl_->store.db(), ("SELECT POSITION FROM " + t + " ORDER BY POSITION").c_str(), -1, &st,
                     nullptr);
  while (st && sqlite3_step(st) == SQLITE_ROW) positions.push_back(sqlite3_column_int64(st, 0));
  sqlite3_finalize(st);
  if (!Exec("DELETE FROM velm_free")) return false;
  // Going upwards keeps each target free: positions 2, 5, 6 become 1, 2, 3, and every earlier
  // record has already moved below the number being assigned.
  for (size_t i = 0; i < positions.size(); ++i) {
    if (positions[i] == static_cast<int64_t>(i + 1)) continue;
    if (!Exec("UPDATE " + t + " SET POSITION = " + std::to_string(i + 1) + " WHERE POSITION = " +
              std::to_string(positions[i])))
      return false;
  }
  return true;
}

bool KeyedFile::Pack() {
  // VACUUM cannot run inside a transaction, so it follows the one Write has committed.
  if (!Write(&KeyedFile::PackBody) || !Exec("VACUUM")) return false;
  if (def_->renumber_on_pack) {
    // After renumbering, an old position may name a different record, so neither the current
    // record nor a scan can be carried over.
    current_ = 0;
    impl_->scan_key = kf::kNoScan;
  }
  std::string detail;
  // Write persisted the state before VACUUM; an enciphered file needs this second save to hold the
  // compacted database.
  if (int err = impl_->store.Persist(&detail)) return Fail(err, detail);
  return Ok();
}

}  // namespace rt
