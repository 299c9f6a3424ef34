// The file operations over the store: record buffer, reads, scans, writes.
#include "rt/keyed_file.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "rt/keyed_file_impl.h"

namespace rt {

namespace {

struct ErrorName {
  int code;
  std::string_view text;
};

constexpr ErrorName kErrorTexts[] = {
    {kErrNone, ""},
    {kErrFileNotFound, "FILE NOT FOUND"},
    {kErrTooManyFiles, "TOO MANY OPEN FILES"},
    {kErrAccessDenied, "ACCESS DENIED"},
    {kErrDiskFull, "DISK FULL"},
    {kErrDataFile, "DATA FILE ERROR"},
    {kErrFileInUse, "FILE IS IN USE"},
    {kErrNotAvailable, "RECORD NOT AVAILABLE"},
    {kErrFileExists, "FILE ALREADY EXISTS"},
    {kErrKeyNotFound, "RECORD NOT FOUND"},
    {kErrInvalidFile, "INVALID DATA FILE"},
    {kErrDuplicateKey, "CREATES DUPLICATE KEY"},
    {kErrRebuildKeys, "KEY FILE MUST BE REBUILT"},
    {kErrBadPassword, "INVALID OWNER PASSWORD"},
    {kErrNoPassword, "OWNER PASSWORD NOT SET"},
    {kErrNoCreate, "NO CREATE ATTRIBUTE"},
    {kErrMemoNotFound, "MEMO FILE NOT FOUND"},
};

}  // namespace

std::string_view FileErrorText(int code) {
  for (const ErrorName& e : kErrorTexts)
    if (e.code == code) return e.text;
  return "FILE ERROR";
}

void MemoLines::SetLine(int i, std::string_view cp437) {
  // This also covers the view of a file without a memo, which has 0 lines and a null data pointer.
  if (i < 0 || i >= lines) return;
  std::memset(data + i * width, ' ', width);
  std::memcpy(data + i * width, cp437.data(), std::min<size_t>(cp437.size(), width));
}

// The buffer gets its full size here, memo included. Clear still has to run over the blanks,
// because number fields need an encoded 0.
KeyedFile::KeyedFile(const FileDef* def)
    : def_(def),
      impl_(std::make_unique<Impl>()),
      buffer_(def->record_size + (def->memo ? def->memo->size() : 0), ' ') {
  Clear();
}

KeyedFile::~KeyedFile() = default;

std::string KeyedFile::error_text() const {
  std::string text(FileErrorText(error_));
  // 33 and 40 show the bare text; other errors add the detail in parentheses when there is one.
  if (!detail_.empty() && error_ != kErrNotAvailable && error_ != kErrDuplicateKey)
    text += " (" + detail_ + ")";
  return text;
}

std::string KeyedFile::ReadErrorMessage() const {
  return "Error: " + error_text() + " Reading " + std::string(def_->label);
}

bool KeyedFile::Fail(int code, std::string detail) {
  error_ = code;
  detail_ = std::move(detail);
  return false;
}

bool KeyedFile::Ok() {
  error_ = 0;
  detail_.clear();
  return true;
}

void KeyedFile::SetFolder(std::string folder) {
  // The open store belongs to the old path, so it is closed before the folder changes.
  Close();
  folder_ = std::move(folder);
  if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
}

bool KeyedFile::is_open() const { return impl_->open; }

std::string KeyedFile::path() const { return folder_ + std::string(def_->dos_name); }

bool KeyedFile::Open() {
  if (impl_->open) return Ok();
  // Ok runs only after success, so it cannot wipe the error of a failed OpenStore.
  return OpenStore(false, false) && Ok();
}

void KeyedFile::Close() {
  impl_->store.Close();
  impl_->open = false;
  impl_->scan_key = kf::kNoScan;
  DecodeWhole();
  current_ = 0;
}

// A file already open is revalidated, and its schema is checked again only if the store was
// reloaded. On error the file is closed, which also ends the scan and drops the current record.
// Success on an open file leaves the error code as it was.
bool KeyedFile::EnsureOpen() {
  if (!impl_->open) return Open();
  std::string detail;
  bool reloaded = false;
  int err = impl_->store.Revalidate(&detail, &reloaded);
  if (!err && reloaded) err = kf::CheckSchema(*def_, impl_->store.db(), &detail);
  if (err) {
    Close();
    return Fail(err, detail);
  }
  return true;
}

// ---- Record buffer ----

std::string KeyedFile::GetString(const FieldDef& f) const {
  std::string s(reinterpret_cast<const char*>(buffer_.data()) + f.offset, f.size);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

void KeyedFile::SetString(const FieldDef& f, std::string_view cp437) {
  // The field is blanked before the copy, so the text must not be a view of this same field.
  std::memset(buffer_.data() + f.offset, ' ', f.size);
  std::memcpy(buffer_.data() + f.offset, cp437.data(), std::min<size_t>(cp437.size(), f.size));
}

int64_t KeyedFile::GetNumber(const FieldDef& f) const {
  const uint8_t* p = buffer_.data() + f.offset;
  return f.type == FieldType::kDecimal ? UnpackDecimal(p, f.size) : kf::ReadInt(p, f.size);
}

bool KeyedFile::SetNumber(const FieldDef& f, int64_t scaled) {
  uint8_t* p = buffer_.data() + f.offset;
  if (f.type == FieldType::kDecimal) return PackDecimal(scaled, f.digits, p, f.size);
  // A size other than 2 gets the 32-bit range. In a 2-byte field, 40000 is stored as 32767 and the
  // result is false.
  int64_t max = f.size == 2 ? INT16_MAX : INT32_MAX, min = -max - 1;
  kf::WriteInt(std::clamp(scaled, min, max), p, f.size);
  return scaled >= min && scaled <= max;
}

bool KeyedFile::SetRounded(const FieldDef& f, int64_t value, int places) {
  // For example, 12346 with 3 places (12.346) goes into a field of 2 places as 1235.
  return SetNumber(f, RoundScaled(value, places, f.places));
}

MemoLines KeyedFile::Memo() {
  if (!def_->memo) return {nullptr, 0, 0};
  return {buffer_.data() + def_->record_size, def_->memo->lines, def_->memo->width};
}

void KeyedFile::Clear(ClearMode mode) {
  // The memo is blanked in every mode; only the declared fields take lowest or highest values.
  std::memset(buffer_.data(), ' ', buffer_.size());
  for (const FieldDef* f : def_->fields) {
    if (f->type == FieldType::kString) {
      if (mode != ClearMode::kBlank)
        std::memset(buffer_.data() + f->offset, mode == ClearMode::kLowest ? 0x00 : 0xFF, f->size);
      continue;
    }
    int64_t max = f->type == FieldType::kDecimal ? PowerOfTen(f->digits) - 1
                  : f->size == 2                 ? INT16_MAX
                                                 : INT32_MAX;
    // For a 2-byte integer -max - 1 is exactly -32768. For a 5-digit decimal it is -100000, one
    // past what the digits hold, so this relies on SetNumber storing the nearest value that fits.
    SetNumber(*f, mode == ClearMode::kBlank ? 0 : mode == ClearMode::kLowest ? -max - 1 : max);
  }
}

bool KeyedFile::Check() {
  Close();  // the pages are read from disk, not from a cache of them
  if (!Open()) return false;
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(impl_->store.db(), "PRAGMA integrity_check", -1, &st, nullptr);
  std::string fault;
  // A sound database answers with the single row "ok"; otherwise the first row describes a fault,
  // and later rows are not read. A failed prepare or step takes the connection's error message
  // instead.
  if (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(st, 0);
    fault = text ? reinterpret_cast<const char*>(text) : "no answer";
  } else {
    fault = sqlite3_errmsg(impl_->store.db());
  }
  // The text has been copied by now, since finalizing frees it. The statement must go before
  // Close, as SQLite does not close a connection with statements still open.
  sqlite3_finalize(st);
  if (fault == "ok") return Ok();
  Close();
  return Fail(kErrInvalidFile, fault);
}

// The scan and the error code are not part of the copy. A default Saved has an empty buffer, so it
// leaves the bytes alone and just clears the current record.
void KeyedFile::Restore(const Saved& saved) {
  if (saved.buffer.size() == buffer_.size()) buffer_ = saved.buffer;
  current_ = saved.current;
}

}  // namespace rt
