// Sums of number fields over every record in one statement: the aggregate
// velm_sums runs inside SQLite's scan of the table, so no row leaves it and
// no record buffer is filled; only the fields summed are decoded, each
// checked as a read checks it.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "rt/keyed_file_fault.h"
#include "rt/keyed_file_impl.h"

namespace rt {

namespace {

constexpr int kMaxSums = 16;

// The aggregate's state, zeroed by SQLite before the first row and handed
// back whole as the result.
struct SumState {
  bool ready;
  bool overflow;
  int count;                          // fields summed
  int field[kMaxSums];                // their indexes in the file's fields
  kf::NumberRange range[kMaxSums];
  int64_t sums[kMaxSums];
  int64_t damaged_pos;                // first damaged record, 0 none
  int damaged_field;                  // index into field[]
};

// velm_sums(fields, POSITION, value, ...): `fields` names the field of each
// value by its index in the file's fields, as text "5 7".
void SumStep(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  auto* s = static_cast<SumState*>(sqlite3_aggregate_context(ctx, sizeof(SumState)));
  if (!s) return sqlite3_result_error_nomem(ctx);
  if (s->damaged_pos) return;
  if (!s->ready) {
    const auto* def = static_cast<const FileDef*>(sqlite3_user_data(ctx));
    const char* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    for (char* end = nullptr; text && s->count < kMaxSums; text = end) {
      long i = std::strtol(text, &end, 10);
      if (end == text) break;
      if (i < 0 || static_cast<size_t>(i) >= def->fields.size()) break;
      s->field[s->count] = static_cast<int>(i);
      s->range[s->count++] = kf::RangeOf(*def->fields[static_cast<size_t>(i)]);
    }
    if (s->count != argc - 2) return sqlite3_result_error(ctx, "velm_sums: wrong arguments", -1);
    s->ready = true;
  }
  int64_t v[kMaxSums];
  for (int i = 0; i < s->count; ++i) {
    if (!kf::Scaled(argv[i + 2], s->range[i], &v[i])) {
      s->damaged_pos = sqlite3_value_int64(argv[1]);
      s->damaged_field = i;
      return;
    }
  }
  for (int i = 0; i < s->count && !s->overflow; ++i) s->overflow = __builtin_add_overflow(s->sums[i], v[i], &s->sums[i]);
}

void SumFinal(sqlite3_context* ctx) {
  SumState empty{};
  auto* s = static_cast<SumState*>(sqlite3_aggregate_context(ctx, 0));
  sqlite3_result_blob(ctx, s ? s : &empty, sizeof(SumState), SQLITE_TRANSIENT);
}

}  // namespace

void kf::RegisterSums(sqlite3* db, const FileDef& def) {
  sqlite3_create_function_v2(db, "velm_sums", -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY,
                             const_cast<FileDef*>(&def), nullptr, SumStep, SumFinal, nullptr);
}

bool KeyedFile::Sum(std::span<const FieldDef* const> fields, int64_t* sums, bool* overflow) {
  *overflow = false;
  if (!EnsureOpen()) return false;
  if (fields.size() > kMaxSums) return Fail(kErrInvalidFile, "too many fields to sum");
  std::string indexes, columns;
  for (const FieldDef* f : fields) {
    auto at = std::find(def_->fields.begin(), def_->fields.end(), f);
    if (f->type == FieldType::kString || at == def_->fields.end())
      return Fail(kErrInvalidFile, std::string(f->name) + " is no number field of " + std::string(def_->label));
    indexes += std::to_string(at - def_->fields.begin()) + " ";
    columns += ", \"" + std::string(ShortName(f->name)) + "\"";
  }
  if (int err = FileFault(def_->dos_name, FileOp::kScan)) return Fail(err);
  int rc;
  sqlite3_stmt* st = impl_->store.Prepare(
      "SELECT velm_sums('" + indexes + "', POSITION" + columns + ") FROM " + kf::TableName(*def_), &rc);
  if (!st) return Fail(kf::ErrorFromSqlite(rc), sqlite3_errmsg(impl_->store.db()));
  SumState s{};
  rc = sqlite3_step(st);
  if (rc == SQLITE_ROW && sqlite3_column_bytes(st, 0) == sizeof s) std::memcpy(&s, sqlite3_column_blob(st, 0), sizeof s);
  std::string message = rc == SQLITE_ROW ? "" : sqlite3_errmsg(impl_->store.db());
  sqlite3_reset(st);
  if (rc != SQLITE_ROW) return Fail(kf::ErrorFromSqlite(rc), message);
  if (s.damaged_pos) {
    const FieldDef& f = *def_->fields[static_cast<size_t>(s.field[s.damaged_field])];
    return Damaged(s.damaged_pos, std::string(ShortName(f.name)) + " out of range");
  }
  std::copy(s.sums, s.sums + fields.size(), sums);
  *overflow = s.overflow;
  return Ok();
}

}  // namespace rt
