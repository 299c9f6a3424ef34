// Sums of number fields over every record in one statement: the aggregate
// velm_sums runs inside SQLite's scan of the table, so no row leaves it and
// no record buffer is filled, yet each record is checked as a read checks it.
#include <algorithm>
#include <cstring>
#include <string>

#include "rt/keyed_file_fault.h"
#include "rt/keyed_file_impl.h"

namespace rt {

namespace {

constexpr int kMaxNumbers = 32;

// The aggregate's state, zeroed by SQLite before the first row and handed
// back whole as the result.
struct SumState {
  bool ready;
  bool overflow;
  int numbers;                            // number fields, in field order
  const FieldDef* field[kMaxNumbers];
  int slot[kMaxNumbers];                  // which sum the field adds to, -1 none
  int64_t sums[kMaxNumbers];
  int64_t damaged_pos;                    // first damaged record, 0 none
  int damaged_field;
};

// velm_sums(slots, POSITION, every number field in field order): `slots`
// gives for each number field the sum it adds to, as text "-1 0 1 ...".
void SumStep(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  auto* s = static_cast<SumState*>(sqlite3_aggregate_context(ctx, sizeof(SumState)));
  if (!s) return sqlite3_result_error_nomem(ctx);
  if (s->damaged_pos) return;
  if (!s->ready) {
    const auto* def = static_cast<const FileDef*>(sqlite3_user_data(ctx));
    const char* slots = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    for (const FieldDef* f : def->fields) {
      if (f->type == FieldType::kString || s->numbers == kMaxNumbers) continue;
      char* end = nullptr;
      s->slot[s->numbers] = slots ? static_cast<int>(std::strtol(slots, &end, 10)) : -1;
      if (slots) slots = end;
      s->field[s->numbers++] = f;
    }
    if (s->numbers != argc - 2) return sqlite3_result_error(ctx, "velm_sums: wrong arguments", -1);
    s->ready = true;
  }
  for (int i = 0; i < s->numbers; ++i) {
    int64_t v;
    if (!kf::NumberOf(*s->field[i], argv[i + 2], &v)) {
      s->damaged_pos = sqlite3_value_int64(argv[1]);
      s->damaged_field = i;
      return;
    }
    if (int k = s->slot[i]; k >= 0 && !s->overflow) s->overflow = __builtin_add_overflow(s->sums[k], v, &s->sums[k]);
  }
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
  std::string slots, columns;
  int numbers = 0;
  for (const FieldDef* f : def_->fields) {
    if (f->type == FieldType::kString) continue;
    int slot = -1;
    for (size_t k = 0; k < fields.size(); ++k)
      if (fields[k] == f) slot = static_cast<int>(k);
    slots += std::to_string(slot) + " ";
    columns += ", \"" + std::string(ShortName(f->name)) + "\"";
    ++numbers;
  }
  if (numbers > kMaxNumbers) return Fail(kErrInvalidFile, "too many number fields to sum");
  for (const FieldDef* f : fields) {
    bool number = f->type != FieldType::kString;
    if (!number || std::find(def_->fields.begin(), def_->fields.end(), f) == def_->fields.end())
      return Fail(kErrInvalidFile, std::string(f->name) + " is no number field of " + std::string(def_->label));
  }
  if (int err = FileFault(def_->dos_name, FileOp::kScan)) return Fail(err);
  int rc;
  sqlite3_stmt* st = impl_->store.Prepare(
      "SELECT velm_sums('" + slots + "', POSITION" + columns + ") FROM " + kf::TableName(*def_), &rc);
  if (!st) return Fail(kf::ErrorFromSqlite(rc), sqlite3_errmsg(impl_->store.db()));
  SumState s{};
  rc = sqlite3_step(st);
  if (rc == SQLITE_ROW && sqlite3_column_bytes(st, 0) == sizeof s) std::memcpy(&s, sqlite3_column_blob(st, 0), sizeof s);
  std::string message = rc == SQLITE_ROW ? "" : sqlite3_errmsg(impl_->store.db());
  sqlite3_reset(st);
  if (rc != SQLITE_ROW) return Fail(kf::ErrorFromSqlite(rc), message);
  if (s.damaged_pos) return Damaged(s.damaged_pos, std::string(ShortName(s.field[s.damaged_field]->name)) + " out of range");
  for (size_t k = 0; k < fields.size(); ++k) sums[k] = s.sums[k];
  *overflow = s.overflow;
  return Ok();
}

}  // namespace rt
