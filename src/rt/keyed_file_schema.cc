// The SQL schema of a data file, its check on open, and the row codec between
// the record buffer and the readable columns.
#include <climits>
#include <cmath>
#include <cstring>

#include "rt/keyed_file_impl.h"
#include "rt/picture.h"
#include "rt/screen.h"

namespace rt::kf {

namespace {

std::string Quote(std::string_view name) { return "\"" + std::string(name) + "\""; }

// SQLite takes just an affinity from these names and enforces no length or digits. DECIMAL gives
// NUMERIC, so the text "12.50" that BindFields binds is stored as the real 12.5 and "12.00" as the
// integer 12; Scaled therefore accepts both kinds.
std::string ColumnType(const FieldDef& f) {
  switch (f.type) {
    case FieldType::kString: return "CHAR(" + std::to_string(f.size) + ")";
    case FieldType::kShort: return "SMALLINT";
    case FieldType::kLong: return "INTEGER";
    case FieldType::kDecimal:
      return "DECIMAL(" + std::to_string(f.digits - f.places) + "," + std::to_string(f.places) + ")";
  }
  return "";
}

// These words go into LayoutSignature, which is stored in the file; changing one makes CheckSchema
// refuse files already written.
const char* TypeWord(FieldType t) {
  switch (t) {
    case FieldType::kString: return "STRING";
    case FieldType::kShort: return "SHORT";
    case FieldType::kLong: return "LONG";
    case FieldType::kDecimal: return "DECIMAL";
  }
  return "";
}

// Scaled integer as text: 1250, 2 -> "12.50".
std::string DecimalText(int64_t v, int places) {
  std::string digits = std::to_string(v < 0 ? -v : v);
  if (places > 0) {
    // Pads so that a digit stands before the point: 5 with two places becomes "005", then "0.05".
    if (static_cast<int>(digits.size()) <= places) digits.insert(0, places + 1 - digits.size(), '0');
    digits.insert(digits.size() - places, ".");
  }
  return (v < 0 ? "-" : "") + digits;
}

// The view points into SQLite's own memory and ends with the next step, reset or finalize of `st`,
// so callers copy or decode it at once. NULL gives an empty view. The text is fetched before its
// byte count, because the fetch may convert the value.
std::string_view ColumnText(sqlite3_stmt* st, int col) {
  const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
  return t ? std::string_view(t, sqlite3_column_bytes(st, col)) : std::string_view();
}

// Memo bytes as text: lines without trailing blanks joined by newlines, the
// trailing empty lines dropped.
std::string MemoText(const MemoDef& m, const uint8_t* p) {
  std::string out;
  size_t keep = 0;
  for (int i = 0; i < m.lines; ++i) {
    if (i) out += '\n';
    out += Cp437ToUtf8(Clipped({reinterpret_cast<const char*>(p) + i * m.width,
                                  static_cast<size_t>(m.width)}));
    // `keep` is the length up to the last line with text. Lines "AB", "", "C", "" build
    // "AB\n\nC\n" with `keep` at 5, so the inner empty line stays and the final newline goes.
    if (out.size() > keep && out.back() != '\n') keep = out.size();
  }
  out.resize(keep);
  return out;
}

// Blanks go in first, so short and missing lines come out padded; lines beyond m.lines are dropped
// and longer ones cut at m.width.
void LoadMemo(const MemoDef& m, std::string_view text, uint8_t* p) {
  std::memset(p, ' ', m.size());
  for (int i = 0; i < m.lines && !text.empty(); ++i) {
    size_t nl = text.find('\n');
    Utf8ToCp437Into(text.substr(0, nl), p + i * m.width, m.width);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
  }
}

// Most significant byte first, so that comparing the bytes compares the numbers as unsigned.
void PutOrdered(uint64_t v, int bytes, std::string* out) {
  for (int i = bytes - 1; i >= 0; --i) out->push_back(static_cast<char>(v >> (8 * i)));
}

}  // namespace

int64_t ReadInt(const uint8_t* p, int size) {
  // The cast restores the sign: bytes FF FF read as -1. Any size but 2 reads four bytes.
  if (size == 2) return static_cast<int16_t>(p[0] | p[1] << 8);
  uint32_t v = p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
  return static_cast<int32_t>(v);
}

// Keeps the low `size` bytes without a range check; LoadFields passes values that Scaled has
// already held to the field's range.
void WriteInt(int64_t v, uint8_t* p, int size) {
  for (int i = 0; i < size; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

int ErrorFromSqlite(int rc) {
  // The low byte is the primary code, so extended codes map too: SQLITE_CONSTRAINT_UNIQUE, 2067,
  // gives 19, SQLITE_CONSTRAINT.
  switch (rc & 0xFF) {
    case SQLITE_OK: case SQLITE_DONE: case SQLITE_ROW: return kErrNone;
    case SQLITE_CONSTRAINT: return kErrDuplicateKey;
    case SQLITE_FULL: return kErrDiskFull;
    case SQLITE_PERM: case SQLITE_READONLY: case SQLITE_AUTH: return kErrAccessDenied;
    case SQLITE_CANTOPEN: return kErrFileNotFound;
    case SQLITE_BUSY: case SQLITE_LOCKED: return kErrFileInUse;
    case SQLITE_NOTADB: case SQLITE_CORRUPT: case SQLITE_SCHEMA: case SQLITE_ERROR:
      return kErrInvalidFile;
    default: return kErrDataFile;
  }
}

std::string TableName(const FileDef& def) { return Quote(def.label); }

std::string KeyColumn(const KeyDef& key) { return Quote("key_" + std::string(ShortName(key.name))); }

// BindFields and LoadFields go by column position, so all three must keep one order: the fields,
// then the memo. A row selected with `only` must be loaded with the same list.
std::string FieldColumns(const FileDef& def, FieldList only) {
  std::string cols;
  for (const FieldDef* f : only.empty() ? def.fields : only)
    cols += (cols.empty() ? "" : ", ") + Quote(ShortName(f->name));
  if (def.memo && only.empty()) cols += ", " + Quote(ShortName(def.memo->name));
  return cols;
}

// CheckSchema compares this text exactly with what SQLite stored in sqlite_master, so even a
// changed space makes existing files answer kErrRebuildKeys.
std::string IndexSql(const FileDef& def, const KeyDef& key) {
  return std::string("CREATE ") + (key.unique ? "UNIQUE " : "") + "INDEX " +
         Quote(ShortName(key.name)) + " ON " + TableName(def) + "(" + KeyColumn(key) + ")";
}

// A unique, case-blind key over F1 and F2 that omits blanks gives "F1,F2, unique, leaves out
// blank, case-blind". CheckSchema compares it with the stored text, so the wording is part of the
// file format.
std::string KeyDeclaration(const KeyDef& key) {
  std::string d;
  for (const FieldDef* f : key.parts) d += std::string(f->name) + ",";
  d += key.unique ? " unique" : " duplicates";
  d += key.keeps_blank ? ", keeps blank" : ", leaves out blank";
  d += key.case_blind ? ", case-blind" : ", case-exact";
  return d;
}

// A 10-byte record with a SHORT field N at offset 0 gives "10 N:SHORT@0/2.0"; a memo of 5 lines by
// 60 adds " memo:5x60".
std::string LayoutSignature(const FileDef& def) {
  std::string s = std::to_string(def.record_size);
  for (const FieldDef* f : def.fields)
    s += " " + std::string(f->name) + ":" + TypeWord(f->type) + "@" + std::to_string(f->offset) +
         "/" + std::to_string(f->size) + "." + std::to_string(f->places);
  if (def.memo) s += " memo:" + std::to_string(def.memo->lines) + "x" + std::to_string(def.memo->width);
  return s;
}

std::string CreateSql(const FileDef& def) {
  std::string t = "CREATE TABLE " + TableName(def) + "(POSITION INTEGER PRIMARY KEY";
  for (const FieldDef* f : def.fields) t += ", " + Quote(ShortName(f->name)) + " " + ColumnType(*f);
  if (def.memo) t += ", " + Quote(ShortName(def.memo->name)) + " TEXT";
  for (const KeyDef* k : def.keys) t += ", " + KeyColumn(*k) + " BLOB";
  t += ");\n";
  for (const KeyDef* k : def.keys) t += IndexSql(def, *k) + ";\n";
  // velm_file and velm_keys start empty, and CheckSchema refuses the file until MetaSql has filled
  // velm_file.
  t += "CREATE TABLE velm_file(name TEXT PRIMARY KEY, value TEXT);\n"
       "CREATE TABLE velm_keys(name TEXT PRIMARY KEY, declaration TEXT);\n"
       "CREATE TABLE velm_free(POSITION INTEGER PRIMARY KEY);\n";
  return t;
}

// Must equal the number of bytes KeyValue produces, because SetEdge sizes its past-the-end target
// from it. A decimal counts 8, whatever its packed size.
int KeyLength(const KeyDef& key) {
  int n = 0;
  for (const FieldDef* f : key.parts) n += f->type == FieldType::kDecimal ? 8 : f->size;
  return n;
}

std::string KeyValue(const KeyDef& key, const uint8_t* rec) {
  std::string v;
  for (const FieldDef* f : key.parts) {
    const uint8_t* p = rec + f->offset;
    if (f->type == FieldType::kString) {
      for (int i = 0; i < f->size; ++i) {
        uint8_t c = p[i];
        // Folding covers ASCII a to z alone. Strings go in at full width, trailing blanks
        // included, so each component starts at a fixed offset.
        v.push_back(static_cast<char>(key.case_blind && c >= 'a' && c <= 'z' ? c - 32 : c));
      }
      continue;
    }
    int64_t n = f->type == FieldType::kDecimal ? UnpackDecimal(p, f->size) : ReadInt(p, f->size);
    int bytes = f->type == FieldType::kDecimal ? 8 : f->size;
    // Flipping the sign bit makes negative numbers sort first: as SHORT, -1 becomes 7FFF and 1
    // becomes 8001.
    uint64_t sign = uint64_t{1} << (8 * bytes - 1);
    PutOrdered((static_cast<uint64_t>(n) ^ sign) & (bytes == 8 ? ~uint64_t{0} : 2 * sign - 1), bytes, &v);
  }
  return v;
}

// Blank means that every part is: strings of spaces or NULs, numbers of zero. One filled part puts
// the record in the key. keeps_blank is not looked at here; callers test it first.
bool KeyBlank(const KeyDef& key, const uint8_t* rec) {
  for (const FieldDef* f : key.parts) {
    const uint8_t* p = rec + f->offset;
    if (f->type == FieldType::kString) {
      for (int i = 0; i < f->size; ++i)
        if (p[i] != ' ' && p[i] != 0) return false;
    } else if ((f->type == FieldType::kDecimal ? UnpackDecimal(p, f->size) : ReadInt(p, f->size)) != 0) {
      return false;
    }
  }
  return true;
}

int BindFields(const FileDef& def, sqlite3_stmt* st, int first, const uint8_t* buf) {
  int col = first;
  for (const FieldDef* f : def.fields) {
    const uint8_t* p = buf + f->offset;
    switch (f->type) {
      case FieldType::kString: {
        std::string s = Cp437ToUtf8(Clipped({reinterpret_cast<const char*>(p), static_cast<size_t>(f->size)}));
        // SQLITE_TRANSIENT makes SQLite copy the bytes, since `s` is gone before the statement
        // runs.
        sqlite3_bind_text(st, col++, s.data(), s.size(), SQLITE_TRANSIENT);
        break;
      }
      case FieldType::kShort: case FieldType::kLong:
        sqlite3_bind_int64(st, col++, ReadInt(p, f->size));
        break;
      case FieldType::kDecimal: {
        std::string s = DecimalText(UnpackDecimal(p, f->size), f->places);
        sqlite3_bind_text(st, col++, s.data(), s.size(), SQLITE_TRANSIENT);
        break;
      }
    }
  }
  if (def.memo) {
    std::string m = MemoText(*def.memo, buf + def.record_size);
    sqlite3_bind_text(st, col++, m.data(), m.size(), SQLITE_TRANSIENT);
  }
  return col;
}

int BindKeys(const FileDef& def, sqlite3_stmt* st, int first, const uint8_t* buf) {
  int col = first;
  for (const KeyDef* k : def.keys) {
    // A blank key is stored as NULL. A unique index treats NULLs as distinct, so many such records
    // can coexist, and the comparisons in ScanSql are never true for NULL, which keeps them out of
    // key scans.
    if (!k->keeps_blank && KeyBlank(*k, buf)) {
      sqlite3_bind_null(st, col++);
    } else {
      std::string v = KeyValue(*k, buf);
      sqlite3_bind_blob(st, col++, v.data(), v.size(), SQLITE_TRANSIENT);
    }
  }
  return col;
}

// Five digits with two places give scale 100 and -99999..99999, that is -999.99 to 999.99.
NumberRange RangeOf(const FieldDef& f) {
  if (f.type == FieldType::kDecimal)
    return {PowerOfTen(f.places), 1 - PowerOfTen(f.digits), PowerOfTen(f.digits) - 1};
  return f.size == 2 ? NumberRange{1, INT16_MIN, INT16_MAX} : NumberRange{1, INT32_MIN, INT32_MAX};
}

// Checked before scaling: nothing overflows.
bool Scaled(sqlite3_value* value, const NumberRange& r, int64_t* out) {
  switch (sqlite3_value_type(value)) {
    case SQLITE_NULL: *out = 0; return true;
    case SQLITE_INTEGER: {
      int64_t v = sqlite3_value_int64(value);
      // With hi 99999 and scale 100 the limit is 999, so 1000 is refused before it is multiplied.
      if (v > r.hi / r.scale || v < r.lo / r.scale) return false;
      *out = v * r.scale;
      return true;
    }
    case SQLITE_FLOAT: {
      // A double product within a quarter of a whole number rounds to it
      // as the exact product does; only the rest needs the wider type.
      const double d = sqlite3_value_double(value) * static_cast<double>(r.scale);
      const double whole = std::nearbyint(d);
      if (std::fabs(d) < 0x1p40 && std::fabs(d - whole) < 0.25) {
        *out = static_cast<int64_t>(whole);
      } else {
        // Reached by halves, among others: 0.125 with two places is 12.5, which llround takes away
        // from zero to 13, where nearbyint by default gives the even 12.
        long double v = static_cast<long double>(sqlite3_value_double(value)) * r.scale;
        // Bounds the value before llround, whose result is unspecified when it does not fit. The
        // half lets through values that may round into range; with hi 99999, 99999.5 passes here,
        // rounds to 100000 and is refused by the last test.
        if (!(v <= r.hi + 0.5L && v >= r.lo - 0.5L)) return false;  // NaN fails too
        *out = std::llround(v);
      }
      return *out <= r.hi && *out >= r.lo;
    }
    // Text that the column's affinity could not turn into a number, and blobs, end here.
    default: return false;
  }
}

bool NumberOf(const FieldDef& f, sqlite3_value* value, int64_t* out) { return Scaled(value, RangeOf(f), out); }

bool LoadFields(const FileDef& def, sqlite3_stmt* st, int first, uint8_t* buf, std::string* bad,
                FieldList only) {
  int col = first;
  for (const FieldDef* f : only.empty() ? def.fields : only) {
    uint8_t* p = buf + f->offset;
    int64_t v = 0;
    if (f->type == FieldType::kString) {
      size_t n = Utf8ToCp437Into(ColumnText(st, col++), p, f->size);
      // Without the padding, the tail of a shorter string would keep bytes the buffer held before.
      std::memset(p + n, ' ', f->size - n);
    } else if (!NumberOf(*f, sqlite3_column_value(st, col++), &v)) {
      *bad = std::string(ShortName(f->name)) + " out of range";
      return false;
    } else if (f->type == FieldType::kDecimal) {
      PackDecimal(v, f->digits, p, f->size);
    } else {
      WriteInt(v, p, f->size);
    }
  }
  // The memo column follows the last field only in a whole row; with `only`, the memo and the
  // unlisted fields keep what `buf` held.
  if (def.memo && only.empty()) LoadMemo(*def.memo, ColumnText(st, col), buf + def.record_size);
  return true;
}

}  // namespace rt::kf

namespace rt::kf {

namespace {

// Runs `sql` expecting rows of text; false when it cannot run.
bool Rows(sqlite3* db, const std::string& sql, std::vector<std::vector<std::string>>* out) {
  sqlite3_stmt* st = nullptr;
  // A missing table fails here, at prepare, which is how CheckSchema recognizes a database without
  // velm_file.
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return false;
  out->clear();
  while (sqlite3_step(st) == SQLITE_ROW) {
    std::vector<std::string>& row = out->emplace_back();
    for (int c = 0; c < sqlite3_column_count(st); ++c) row.emplace_back(ColumnText(st, c));
  }
  // The loop also ends on an error; finalize returns the last step's error, so a broken read is
  // not taken for a short result.
  return sqlite3_finalize(st) == SQLITE_OK;
}

// Doubles single quotes, as SQL requires: A'B becomes 'A''B'.
std::string Literal(std::string_view s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? "''" : std::string(1, c);
  return out + "'";
}

}  // namespace

// The deletes let it run again on a file that already has these rows, whose names are primary
// keys. It opens no transaction, so running it as a unit is up to the caller.
std::string MetaSql(const FileDef& def) {
  std::string sql = "DELETE FROM velm_file; DELETE FROM velm_keys;\n"
                    "INSERT INTO velm_file VALUES('label', " + Literal(def.label) + "), ('layout', " +
                    Literal(LayoutSignature(def)) + ");\n";
  for (const KeyDef* k : def.keys)
    sql += "INSERT INTO velm_keys VALUES(" + Literal(k->name) + ", " + Literal(KeyDeclaration(*k)) + ");\n";
  return sql;
}

int CheckSchema(const FileDef& def, sqlite3* db, std::string* detail) {
  std::vector<std::vector<std::string>> rows;
  // Sorted by name, 'label' comes before 'layout', which fixes rows[0] and rows[1]; the size test
  // must precede the indexing.
  if (!Rows(db, "SELECT name, value FROM velm_file ORDER BY name", &rows) || rows.size() != 2 ||
      rows[0][1] != def.label || rows[1][1] != LayoutSignature(def)) {
    *detail = "not a data file of this layout";
    return kErrInvalidFile;
  }
  // The table name is passed as a string value, hence Literal and not Quote. An unknown table
  // yields no rows instead of an error, so the first field is then reported missing.
  if (!Rows(db, "SELECT name FROM pragma_table_info(" + Literal(def.label) + ")", &rows)) return kErrInvalidFile;
  auto has_column = [&](std::string_view name) {
    for (const auto& r : rows)
      if (r[0] == name) return true;
    return false;
  };
  for (const FieldDef* f : def.fields) {
    if (has_column(ShortName(f->name))) continue;
    *detail = "no column " + std::string(ShortName(f->name));
    return kErrInvalidFile;
  }
  if (def.memo && !has_column(ShortName(def.memo->name))) return kErrMemoNotFound;
  for (const KeyDef* k : def.keys)
    if (!has_column("key_" + std::string(ShortName(k->name)))) return kErrRebuildKeys;
  // Equal counts catch a key the file still declares but `def` no longer has; the loop below looks
  // only for the keys of `def`.
  if (!Rows(db, "SELECT name, declaration FROM velm_keys ORDER BY name", &rows) ||
      rows.size() != def.keys.size())
    return kErrRebuildKeys;
  for (const KeyDef* k : def.keys) {
    std::vector<std::vector<std::string>> idx;
    bool declared = false;
    for (const auto& r : rows) declared |= r[0] == k->name && r[1] == KeyDeclaration(*k);
    // The declaration alone is not enough: the index itself must exist with the expected text, so
    // a dropped or differently built one also asks for a rebuild.
    if (!declared || !Rows(db, "SELECT sql FROM sqlite_master WHERE type = 'index' AND name = " +
                                   Literal(ShortName(k->name)), &idx) ||
        idx.size() != 1 || idx[0][0] != IndexSql(def, *k))
      return kErrRebuildKeys;
  }
  return kErrNone;
}

}  // namespace rt::kf
