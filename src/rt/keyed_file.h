// KeyedFile is one keyed data file (records, memo, keys) stored as a SQLite
// database under its DOS name, with the record buffer in its exact byte
// layout; every operation sets error_code() and error_text(), never throws.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rt/record_def.h"

namespace rt {

enum class FileOp;

// Error numbers the file layer sets (0 is success).
enum FileError : int {
  kErrNone = 0,
  kErrFileNotFound = 2,        // "FILE NOT FOUND"
  kErrTooManyFiles = 4,        // "TOO MANY OPEN FILES"
  kErrAccessDenied = 5,        // "ACCESS DENIED"
  kErrDiskFull = 30,           // "DISK FULL"
  kErrDataFile = 31,           // "DATA FILE ERROR" (any other I/O failure)
  kErrFileInUse = 32,          // "FILE IS IN USE"
  kErrNotAvailable = 33,       // "RECORD NOT AVAILABLE"
  kErrFileExists = 34,         // "FILE ALREADY EXISTS"
  kErrKeyNotFound = 35,        // "RECORD NOT FOUND"
  kErrInvalidFile = 36,        // "INVALID DATA FILE"
  kErrDuplicateKey = 40,       // "CREATES DUPLICATE KEY"
  kErrRebuildKeys = 46,        // "KEY FILE MUST BE REBUILT"
  kErrBadPassword = 47,        // "INVALID OWNER PASSWORD"
  kErrNoPassword = 48,         // "OWNER PASSWORD NOT SET"
  kErrNoCreate = 54,           // "NO CREATE ATTRIBUTE"
  kErrMemoNotFound = 73,       // "MEMO FILE NOT FOUND"
};

std::string_view FileErrorText(int code);

// Cost of the password hash for enciphered files created from now on (the
// default is libsodium's interactive level; tests use the minimum).
void SetPasswordHashCost(uint64_t opslimit, size_t memlimit);

enum class ClearMode { kBlank, kLowest, kHighest };

// A view of the memo bytes as its line array: line i is bytes i*w .. i*w+w-1.
struct MemoLines {
  uint8_t* data;
  int lines;
  int width;
  std::string_view Line(int i) const {
    return {reinterpret_cast<const char*>(data) + i * width, static_cast<size_t>(width)};
  }
  void SetLine(int i, std::string_view cp437);
};

class KeyedFile {
 public:
  // `def` must outlive the file. Nothing is opened until the first operation.
  explicit KeyedFile(const FileDef* def);
  ~KeyedFile();
  KeyedFile(const KeyedFile&) = delete;
  KeyedFile& operator=(const KeyedFile&) = delete;

  const FileDef& def() const { return *def_; }
  std::string_view name() const { return def_->dos_name; }
  int error_code() const { return error_; }
  std::string error_text() const;
  // True when the last operation failed for another reason than the end of
  // a scan or a record or key that is not there (33, 35): a damaged page or
  // record, an I/O error. A scan that stops so has not reached its end; the
  // caller shows ReadErrorMessage() instead of going on.
  bool read_failed() const { return error_ != kErrNone && error_ != kErrNotAvailable && error_ != kErrKeyNotFound; }
  // "Error: " + error_text() + " Reading " + the file's label.
  std::string ReadErrorMessage() const;

  // Open and close. The file lives in the current folder unless a folder is
  // set. Open: 2 when the data file is missing, 46 when the stored keys do
  // not match the declared ones, 73 when the memo store is missing, 36 for a
  // foreign or damaged file, 47 for a wrong owner password. Any other
  // operation on a closed file opens it first.
  void SetFolder(std::string folder);
  bool Open();
  // Creates the file empty; never over an existing file. 54 when the file
  // has no create attribute, unless `even_without_attribute` (set-up only).
  bool Create(bool even_without_attribute = false);
  // Rebuilds every key from the records (40 on a duplicate in a unique key).
  bool Build();
  void Close();
  bool is_open() const;

  // The record buffer. Strings are code page 437 bytes, blank-padded; GetString
  // drops the trailing blanks. Numbers are integers scaled by 10^places.
  std::string GetString(const FieldDef& f) const;
  void SetString(const FieldDef& f, std::string_view cp437);
  int64_t GetNumber(const FieldDef& f) const;
  // False when the value does not fit; the field then holds the nearest
  // value that does.
  bool SetNumber(const FieldDef& f, int64_t scaled);
  // Stores `value` scaled by 10^places, rounded to the field's last place.
  bool SetRounded(const FieldDef& f, int64_t value, int places);
  MemoLines Memo();
  const uint8_t* record() const { return buffer_.data(); }
  uint8_t* mutable_record() { return buffer_.data(); }
  // Blank: strings blank, numbers 0, memo blank. Lowest/highest: every field
  // at its least/greatest value, so a key set at the buffer lies before or
  // after every record.
  void Clear(ClearMode mode = ClearMode::kBlank);

  // Reads. A failed read leaves the buffer unchanged and no current record.
  // Get(pos): 33 when pos holds no record.
  bool Get(int64_t pos);
  // Get(key): the first record in key order whose key equals the buffer's.
  bool Get(const KeyDef& key);
  // True when a record other than `except_pos` holds the buffer's value of
  // `key`; touches neither the buffer nor the current record.
  bool KeyTaken(const KeyDef& key, int64_t except_pos);

  // Scans. Set(key) goes to the start of the key, SetEnd(key) to its end;
  // SetAt(key) to the buffer's key value; SetAt(key, pos) to (value, pos).
  // After a set, Next reads the first entry at or after the target and
  // Previous the last at or before it; after a read they read the entry
  // after or before the one read. SetRecordOrder() scans by position.
  void Set(const KeyDef& key);
  void SetEnd(const KeyDef& key);
  void SetAt(const KeyDef& key);
  void SetAt(const KeyDef& key, int64_t pos);
  void SetRecordOrder();
  // Clears the buffer (blank) and narrows the reads of the scan just set to
  // loading `fields` alone, for a caller that looks at nothing else of the
  // records it reads (a report): the other fields and the memo stay as the
  // caller leaves them, blank. The next Set, SetEnd, SetAt, SetRecordOrder,
  // Get or Close loads whole records again.
  void DecodeOnly(std::span<const FieldDef* const> fields);
  // Next/Previous past the end: 33, buffer unchanged, no current record.
  bool Next();
  bool Previous();
  // Moves n entries without reading; Skip(-1) after a read makes the next
  // Next read that entry again.
  void Skip(int64_t n);
  // True when no entry follows (precedes) in the scan, or when that could
  // not be read (read_failed() then tells).
  bool Eof();
  bool Bof();

  // Writes, each one durable transaction of record, memo and keys.
  // Add: 40 on a duplicate unique key, nothing written; the new record is
  // current. Put/Delete act on the current record: 33 when there is none.
  bool Add();
  bool Put();
  bool Delete();
  // Drops deleted positions (renumbering, unless the file keeps positions).
  bool Pack();
  int64_t Records();
  // Sums of the number fields `fields` over every record, as GetNumber gives
  // them, into sums[0..]: one statement that decodes only those fields and
  // leaves the buffer, the scan and the current record alone. A summed value
  // outside its field's range is a damaged record (31 naming the first in
  // record order); a read error fails as a scan does. `*overflow`: a sum
  // went past 64 bits (the sums then mean nothing).
  bool Sum(std::span<const FieldDef* const> fields, int64_t* sums, bool* overflow);
  // Opens the file afresh from disk and runs SQLite's integrity check over
  // it (an enciphered file is also authenticated as it opens). 36 naming the
  // first fault when the file is damaged, else any error of Open. Leaves the
  // file open, or closed when it fails, and no current record either way.
  bool Check();
  // Position of the current record, 0 when there is none.
  int64_t Pointer() const { return current_; }
  // Leaves no current record (a Put or Delete then fails with 33); the
  // buffer, the scan and the error code stay as they are.
  void ForgetCurrent() { current_ = 0; }

  // A copy of the buffer with the current record, to put back later.
  struct Saved {
    std::vector<uint8_t> buffer;
    int64_t current = 0;
  };
  Saved Save() const { return {buffer_, current_}; }
  void Restore(const Saved& saved);

  struct Impl;

 private:
  std::string path() const;
  int KeyIndex(const KeyDef& key);
  bool Write(bool (KeyedFile::*body)());
  bool AddBody();
  bool PutBody();
  bool DeleteBody();
  bool BuildBody();
  bool PackBody();
  bool Unfaulted(FileOp op);
  bool RekeyAll();
  bool Run(const std::string& sql, int64_t pos, bool bind_record, int64_t* result);
  bool Exec(const std::string& sql);
  bool Fail(int code, std::string detail = {});
  bool Ok();
  bool EnsureOpen();
  bool Damaged(int64_t pos, const std::string& bad);
  bool ReadRow(const std::string& sql, const std::string* value, int64_t pos, int miss);
  bool Step(bool forward);
  int Ahead(bool forward, bool* past) const;
  bool Serve(size_t i);
  bool FillAhead(bool forward, uint64_t version);
  bool Peek(bool forward, std::string* value, int64_t* pos);
  bool AtEdge(bool forward);
  void SetScan(int k, std::string value, int64_t pos);
  void DecodeWhole();
  void SetEdge(int k, bool end);
  bool OpenStore(bool create, bool keys_may_be_stale);

  const FileDef* def_;
  std::unique_ptr<Impl> impl_;
  std::string folder_;
  std::vector<uint8_t> buffer_;  // record bytes, then memo bytes
  int64_t current_ = 0;
  int64_t written_ = 0;  // position the running write gave
  int error_ = 0;
  std::string detail_;
};

}  // namespace rt
