// Scans against a model of the key: whatever the read-ahead serves must be
// what a fresh query of the file would give, across sets, reads in both
// directions, skips, end tests and writes by another connection.
#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "rt/keyed_file.h"
#include "support/keyed_file_test_util.h"

namespace {

using namespace kftest;

std::string Fold(const std::string& name) {
  std::string s = name;
  for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return s;
}

// BY_NAME as (folded name, position) entries, and the scan state over them.
class Model {
 public:
  struct Entry {
    std::string value;
    int64_t pos;
    bool operator<(const Entry& o) const { return value != o.value ? value < o.value : pos < o.pos; }
    bool operator==(const Entry& o) const { return value == o.value && pos == o.pos; }
  };

  void SetName(int64_t pos, const std::string& name) {
    std::erase_if(entries_, [&](const Entry& e) { return e.pos == pos; });
    if (!name.empty()) entries_.push_back({Fold(name), pos});
    std::sort(entries_.begin(), entries_.end());
  }
  void SetAt(const std::string& name, int64_t pos) { state_ = {Fold(name), pos}, inclusive_ = true; }
  void SetEdge(bool end) { state_ = end ? Entry{"\xFF", INT64_MAX} : Entry{"", 0}, inclusive_ = true; }
  // The entry a read would return, or nullptr.
  const Entry* Find(bool forward) const {
    if (forward) {
      for (const Entry& e : entries_)
        if (state_ < e || (inclusive_ && e == state_)) return &e;
    } else {
      for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (*it < state_ || (inclusive_ && *it == state_)) return &*it;
    }
    return nullptr;
  }
  // The position read, 0 at the edge (which the scan then stands at).
  int64_t Read(bool forward) {
    const Entry* e = Find(forward);
    if (!e) return SetEdge(forward), 0;
    state_ = *e;
    inclusive_ = false;
    return e->pos;
  }
  void Skip(int64_t n) {
    for (int64_t i = 0; i < (n < 0 ? -n : n); ++i)
      if (!Read(n > 0)) return;
  }

 private:
  std::vector<Entry> entries_;
  Entry state_;
  bool inclusive_ = true;
};

TEST_F(FileTest, ScansAgreeWithAFreshQueryThroughAnyMix) {
  const std::vector<std::string> names = {"a", "B", "c", ""};
  std::mt19937 rng(7);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  Model model;
  const int kRecords = 60;
  std::vector<std::string> held(kRecords + 1);  // by position
  for (int i = 0; i < kRecords; ++i) {
    const std::string& name = names[pick(4)];
    model.SetName(AddRecord(name, i + 1), name);
    held[static_cast<size_t>(i + 1)] = name;
  }
  rt::KeyedFile writer(&def_);
  writer.SetFolder(dir_.path());
  file_.Set(BY_NAME);
  model.SetEdge(false);
  for (int step = 0; step < 10000; ++step) {
    const int op = pick(100);
    SCOPED_TRACE("step " + std::to_string(step) + " op " + std::to_string(op));
    if (op < 40) {  // reads, in runs
      const bool forward = op < 28;
      const int64_t want = model.Read(forward);
      const bool ok = forward ? file_.Next() : file_.Previous();
      ASSERT_EQ(ok ? file_.Pointer() : 0, want);
      if (ok) {
        ASSERT_EQ(file_.GetString(NAME), held[static_cast<size_t>(want)]);
      }
    } else if (op < 52) {
      const bool forward = op < 46;
      ASSERT_EQ(forward ? file_.Eof() : file_.Bof(), model.Find(forward) == nullptr);
    } else if (op < 60) {
      const int64_t n = pick(7) - 3;
      file_.Skip(n);
      model.Skip(n);
    } else if (op < 66) {
      const std::string& name = names[pick(3)];
      const int64_t pos = pick(kRecords + 2);
      file_.Clear();
      file_.SetString(NAME, name);
      file_.SetAt(BY_NAME, pos);
      model.SetAt(name, pos);
    } else if (op < 68) {
      const bool end = op == 67;
      end ? file_.SetEnd(BY_NAME) : file_.Set(BY_NAME);
      model.SetEdge(end);
    } else if (op < 70) {
      ASSERT_TRUE(file_.Get(pick(kRecords) + 1));  // leaves the scan where it is
    } else if (op < 88) {  // at the record last read, or beside it, as the table does
      if (file_.Pointer() == 0) continue;
      const int64_t pos = file_.Pointer() + (op % 3) - 1;
      const std::string name = file_.GetString(NAME);
      file_.SetAt(BY_NAME, pos);
      model.SetAt(name, pos);
    } else if (op < 91) {  // another connection renames a record
      const int64_t pos = pick(kRecords) + 1;
      const std::string& name = names[pick(4)];
      ASSERT_TRUE(writer.Get(pos));
      writer.SetString(NAME, name);
      ASSERT_TRUE(writer.Put()) << writer.error_text();
      model.SetName(pos, name);
      held[static_cast<size_t>(pos)] = name;
    }
  }
}

// Wherever a batch of read-ahead begins, going back to the record before it
// (or to the one just read) finds that record, not its neighbour.
TEST_F(FileTest, SetAtTheRecordsAroundAReadFindsThem) {
  const int kRecords = 50;
  for (int i = 1; i <= kRecords; ++i) AddRecord("same", i);
  for (int n = 1; n < kRecords; ++n) {
    SCOPED_TRACE("after " + std::to_string(n) + " reads");
    file_.Set(BY_NAME);
    for (int i = 0; i <= n; ++i) ASSERT_TRUE(file_.Next());
    ASSERT_EQ(file_.Pointer(), n + 1);
    for (bool forward : {true, false}) {
      for (int64_t at : {n, n + 1}) {
        file_.SetAt(BY_NAME, at);
        ASSERT_TRUE(forward ? file_.Next() : file_.Previous());
        EXPECT_EQ(file_.Pointer(), at);
      }
    }
  }
}

}  // namespace
