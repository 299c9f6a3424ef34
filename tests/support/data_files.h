// Filling the four data files with numbered records, and reading every
// record of a data file back, for tests that pack, archive or restore them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/layouts.h"

namespace velm_test {

// Adds `n` records numbered 1..n to `file` (a text field and, where the key
// must be unique, a number), then deletes record `gap` when it is not 0, so
// that a pack has something to renumber.
inline void AddNumbered(rt::KeyedFile& file, int n, int gap) {
  for (int i = 1; i <= n; ++i) {
    file.Clear();
    const std::string name = "Record " + std::to_string(i);
    if (&file == &data::VELMS) file.SetString(data::vel::ITEM, name);
    if (&file == &data::INVOICE) {
      file.SetString(data::inv::ITEM, name);
      file.SetNumber(data::inv::INV_NO, 100 + i);
    }
    if (&file == &data::CONTACT) file.SetString(data::con::LAST, name);
    if (&file == &data::NOTES) file.SetString(data::rem::HEADER, name);
    if (file.def().memo) file.Memo().SetLine(0, "memo of " + name);
    ASSERT_TRUE(file.Add()) << file.name() << ": " << file.error_text();
  }
  if (gap) {
    ASSERT_TRUE(file.Get(gap)) << file.error_text();
    ASSERT_TRUE(file.Delete()) << file.error_text();
  }
}

// Every record of `file` in record order: its position and its bytes.
struct StoredRecord {
  int64_t pos;
  std::vector<uint8_t> bytes;
  bool operator==(const StoredRecord&) const = default;
};
inline std::vector<StoredRecord> AllRecords(rt::KeyedFile& file) {
  std::vector<StoredRecord> out;
  file.SetRecordOrder();
  while (file.Next()) {
    const rt::KeyedFile::Saved s = file.Save();
    out.push_back({s.current, s.buffer});
  }
  return out;
}

}  // namespace velm_test
