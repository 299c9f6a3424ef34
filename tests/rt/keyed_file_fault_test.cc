// Writes that fail: every failed add, rewrite or delete leaves the file as
// it was, and a failed save of an enciphered file leaves the old records.
#include "rt/keyed_file_fault.h"

#include <filesystem>
#include <fstream>

#include "rt/keyed_file.h"
#include "support/keyed_file_test_util.h"

namespace {

using namespace kftest;

// Installs the faults for one test.
class Faults : public rt::FakeFileFaults {
 public:
  Faults() { rt::InstallFileFaults(this); }
  ~Faults() override { rt::InstallFileFaults(nullptr); }
};

struct Names {
  std::vector<std::string> names;
  std::vector<int64_t> positions;
  bool operator==(const Names&) const = default;
};

// Every record by key, as a second reader of the file sees it.
Names OnFile(const rt::FileDef& def, const std::string& folder) {
  rt::KeyedFile f(&def);
  f.SetFolder(folder);
  Names out;
  f.Set(BY_NAME);
  while (f.Next()) {
    out.names.push_back(f.GetString(NAME));
    out.positions.push_back(f.Pointer());
  }
  EXPECT_EQ(f.error_code(), rt::kErrNotAvailable) << f.error_text();
  return out;
}

struct WriteCase {
  rt::FileOp op;
  int error;
  const char* text;
};

constexpr WriteCase kWriteCases[] = {
    {rt::FileOp::kAdd, rt::kErrDiskFull, "DISK FULL"},
    {rt::FileOp::kAdd, rt::kErrDuplicateKey, "CREATES DUPLICATE KEY"},
    {rt::FileOp::kPut, rt::kErrDataFile, "DATA FILE ERROR"},
    {rt::FileOp::kPut, rt::kErrDiskFull, "DISK FULL"},
    {rt::FileOp::kDelete, rt::kErrDataFile, "DATA FILE ERROR"},
};

// One failed write of `c` on a file holding Apple (1) and Banana (2); the
// write's statements ran before the fault, so only the rollback undoes them.
void FailOneWrite(rt::KeyedFile& file, const WriteCase& c) {
  Faults faults;
  faults.FailNext(file.name(), c.op, c.error);
  bool ok;
  if (c.op == rt::FileOp::kAdd) {
    file.Clear();
    file.SetString(NAME, "Cherry");
    ok = file.Add();
  } else {
    ASSERT_TRUE(file.Get(2));
    file.SetString(NAME, "Blueberry");
    ok = c.op == rt::FileOp::kPut ? file.Put() : file.Delete();
  }
  EXPECT_FALSE(ok);
  EXPECT_EQ(faults.fired, 1);
  EXPECT_EQ(file.error_code(), c.error);
  EXPECT_EQ(file.error_text(), c.text);
}

TEST_F(FileTest, FailedWritesAreRolledBack) {
  AddRecord("Apple", 1);
  AddRecord("Banana", 2);
  const Names before{{"Apple", "Banana"}, {1, 2}};
  for (const WriteCase& c : kWriteCases) {
    SCOPED_TRACE(c.text);
    FailOneWrite(file_, c);
    EXPECT_EQ(OnFile(def_, dir_.path()), before);
    EXPECT_EQ(file_.Records(), 2);
    // The same write goes through afterwards: nothing of the failed one is in its way.
    if (c.op == rt::FileOp::kAdd) {
      EXPECT_EQ(AddRecord("Cherry", 3), 3);
      ASSERT_TRUE(file_.Delete());
    }
  }
}

TEST_F(CipherTest, FailedSaveLeavesTheOldRecords) {
  ASSERT_TRUE(file_.Create()) << file_.error_text();
  for (const char* name : {"Apple", "Banana"}) {
    file_.Clear();
    file_.SetString(NAME, name);
    ASSERT_TRUE(file_.Add()) << file_.error_text();
  }
  const std::string stored = ReadFile(dir_.File("TEST.DAT"));
  const Names before{{"Apple", "Banana"}, {1, 2}};
  for (rt::FileOp op : {rt::FileOp::kAdd, rt::FileOp::kPut, rt::FileOp::kDelete}) {
    Faults faults;
    faults.FailNext(file_.name(), rt::FileOp::kSave, rt::kErrDiskFull);
    if (op == rt::FileOp::kAdd) {
      file_.Clear();
      file_.SetString(NAME, "Cherry");
      EXPECT_FALSE(file_.Add());
    } else {
      ASSERT_TRUE(file_.Get(2));
      file_.SetString(NAME, "Blueberry");
      EXPECT_FALSE(op == rt::FileOp::kPut ? file_.Put() : file_.Delete());
    }
    EXPECT_EQ(file_.error_text(), "DISK FULL");
    EXPECT_EQ(ReadFile(dir_.File("TEST.DAT")), stored);
    // This file object reads the old records too, not its unsaved change.
    ASSERT_TRUE(file_.Get(2)) << file_.error_text();
    EXPECT_EQ(file_.GetString(NAME), "Banana");
    EXPECT_EQ(file_.Records(), 2);
    EXPECT_EQ(OnFile(def_, dir_.path()), before);
  }
}

// What went wrong before: when the old records could not be read back after
// a failed save, that error was dropped and the unsaved change was served.
TEST_F(CipherTest, FailedReloadAfterAFailedSaveIsReported) {
  ASSERT_TRUE(file_.Create()) << file_.error_text();
  file_.Clear();
  file_.SetString(NAME, "Apple");
  ASSERT_TRUE(file_.Add()) << file_.error_text();
  Faults faults;
  faults.FailNext(file_.name(), rt::FileOp::kSave, rt::kErrDataFile);
  faults.at_fault = [this] { std::ofstream(dir_.File("TEST.DAT"), std::ios::trunc) << "garbage"; };
  file_.SetString(NAME, "Avocado");
  EXPECT_FALSE(file_.Put());
  EXPECT_EQ(file_.error_code(), rt::kErrDataFile);
  EXPECT_NE(file_.error_text().find("reloading: INVALID DATA FILE"), std::string::npos) << file_.error_text();
  EXPECT_FALSE(file_.is_open());
  EXPECT_FALSE(file_.Get(1));
  EXPECT_EQ(file_.error_code(), rt::kErrInvalidFile);
}

}  // namespace
