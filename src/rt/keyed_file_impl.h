// Pieces of the keyed-file layer shared by its .cc files only: the storage
// (plain or enciphered SQLite database), the schema and the row codec.
#pragma once

#include <sqlite3.h>
#include <sys/types.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "rt/keyed_file.h"

namespace rt::kf {

// Text columns hold UTF-8 (rt::Cp437ToUtf8, 0xFF as U+00A0). Decodes into
// `out`, at most `room` bytes; returns how many it wrote.
size_t Utf8ToCp437Into(std::string_view utf8, uint8_t* out, size_t room);

// SHORT and LONG fields: little-endian two and four bytes.
int64_t ReadInt(const uint8_t* p, int size);
void WriteInt(int64_t v, uint8_t* p, int size);

// SQLite result code -> file error number.
int ErrorFromSqlite(int rc);

// The database of one data file. A clear file is opened in place; an
// enciphered one lives in memory and is written back whole after each write.
class Store {
 public:
  ~Store() { Close(); }
  // Opens (or, with `create`, makes) `path`. Returns a file error number.
  int Open(const std::string& path, const FileDef& def, bool create, std::string* detail);
  void Close();
  sqlite3* db() const { return db_; }
  // Before each operation: reopens or reloads when the file was replaced or
  // changed by another process (then `*reloaded`). Returns an error number.
  int Revalidate(std::string* detail, bool* reloaded);
  // After a committed write: makes it durable (enciphered files only).
  int Persist(std::string* detail);
  sqlite3_stmt* Prepare(const std::string& sql, int* rc);
  // Changes whenever the file's contents may have changed: a commit by any
  // process, a reopen or a reload.
  uint64_t Version() const;
  // True while nothing can have changed the contents since Version() gave
  // `version`. This process's commits are seen at once, another process's
  // by any check more than a tenth of a millisecond after they commit.
  bool Stands(uint64_t version) const;

 private:
  int OpenPlain(bool create, std::string* detail);
  int LoadEnciphered(std::string* detail);
  int DeriveKey(const uint8_t* header, std::string* detail);
  bool Changed() const;
  static constexpr uint64_t kNoVersion = ~uint64_t{0};
  void Remember();
  void FinalizeAll();

  std::string path_;
  const FileDef* def_ = nullptr;
  sqlite3* db_ = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*> stmts_;
  int fd_ = -1;               // clear files: read for the change counter
  uint64_t generation_ = 0;   // reopens, reloads and enciphered writes
  dev_t dev_ = 0;
  ino_t ino_ = 0;
  int64_t mtime_ns_ = 0;
  int64_t size_ = 0;
  // The last check that found the file standing (see Stands).
  mutable uint64_t trusted_version_ = kNoVersion;
  mutable uint64_t trusted_commits_ = 0;
  mutable int64_t trusted_at_ = 0;
  // Enciphered files: the key and the header fields it was derived with.
  std::array<uint8_t, 32> key_{};
  std::string key_params_;
  bool enciphered_ = false;
};

// Schema: one table named after the label, column POSITION (the rowid), one
// column per field named after the field without its prefix, the memo column,
// one key column per key ("key_" + key name) with an index named after the
// key; tables velm_file (layout), velm_keys (key declarations), velm_free.
std::string TableName(const FileDef& def);
std::string CreateSql(const FileDef& def);
std::string KeyColumn(const KeyDef& key);
std::string IndexSql(const FileDef& def, const KeyDef& key);
std::string KeyDeclaration(const KeyDef& key);
std::string LayoutSignature(const FileDef& def);
// Statements that record the layout and key declarations in the file.
std::string MetaSql(const FileDef& def);
// 0, or 36 (not ours / other layout), 73 (no memo column), 46 (keys).
int CheckSchema(const FileDef& def, sqlite3* db, std::string* detail);

// Key material: components folded and encoded so that bytewise order is key
// order. Blank() tells whether a record stays out of the key.
std::string KeyValue(const KeyDef& key, const uint8_t* rec);
int KeyLength(const KeyDef& key);
bool KeyBlank(const KeyDef& key, const uint8_t* rec);

// "f1, f2, ..., memo" in table order, and the row codec over it.
// A caller's few fields of a file; empty stands for every field and the memo.
using FieldList = std::span<const FieldDef* const>;
std::string FieldColumns(const FileDef& def, FieldList only = {});
int BindFields(const FileDef& def, sqlite3_stmt* st, int first, const uint8_t* buf);
int BindKeys(const FileDef& def, sqlite3_stmt* st, int first, const uint8_t* buf);
// False with `*bad` naming the field when a stored value is no number or
// lies outside its field's range (a damaged record); `buf` is then partly
// loaded.
// The stored value of number field `f` scaled as the buffer holds it; false
// when it is no number or lies outside the field's range. Scaled does the
// same with the field's range worked out beforehand.
struct NumberRange {
  int64_t scale, lo, hi;  // scale 10^places; lo..hi as scaled
};
NumberRange RangeOf(const FieldDef& f);
bool Scaled(sqlite3_value* value, const NumberRange& range, int64_t* out);
bool NumberOf(const FieldDef& f, sqlite3_value* value, int64_t* out);
bool LoadFields(const FileDef& def, sqlite3_stmt* st, int first, uint8_t* buf, std::string* bad,
                FieldList only = {});

// Makes the aggregate velm_sums known to `db` (see keyed_file_sum.cc).
void RegisterSums(sqlite3* db, const FileDef& def);

constexpr int kNoScan = -2, kRecordOrder = -1;

}  // namespace rt::kf

namespace rt {

// The open store and the scan: the scan is the last entry read (exclusive)
// or a target (inclusive), never a live cursor.
struct KeyedFile::Impl {
  // Entries read ahead by the last scan query, valid while the file's
  // version stays the same; never a cursor held open. They are every entry
  // of the key after the query's bound (from_*) up to the last of them.
  struct Entry {
    std::string value;
    int64_t pos;
    std::vector<uint8_t> buffer;
  };
  struct ReadAhead {
    int key = kf::kNoScan;
    bool forward = true;
    uint64_t version = 0;
    std::string from_value;
    int64_t from_pos = 0;
    bool from_inclusive = true;
    std::vector<Entry> entries;
    int batch = 0;
    size_t served = SIZE_MAX;  // the entry Serve gave last, if any
  };

  kf::Store store;
  ReadAhead ahead;
  bool open = false;
  int scan_key = kf::kNoScan;
  std::string value;
  int64_t pos = 0;
  bool inclusive = true;
  // What the scan's reads decode (DecodeOnly); empty: whole records. The
  // read-ahead always holds entries decoded so.
  std::vector<const FieldDef*> decoded;
};

}  // namespace rt
