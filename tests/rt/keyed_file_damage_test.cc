// Damaged data files: a read that fails is an error the caller sees, never
// the end of the file, and a stored value outside its field's range is a
// damaged record, read without undefined behaviour.
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "rt/keyed_file.h"
#include "support/damaged_file.h"
#include "support/keyed_file_test_util.h"

namespace {

using namespace kftest;

struct OutOfRange {
  const char* assignment;  // written behind the file layer's back
  const char* field;
};

// What went wrong before: a value another tool wrote was wrapped into the
// field (99999 units showed as -31073), and a huge price overflowed while
// being scaled.
TEST_F(FileTest, OutOfRangeValuesAreDamagedRecords) {
  const OutOfRange cases[] = {
      {"UNITS = 99999", "UNITS"},
      {"UNITS = -32769", "UNITS"},
      {"DATE = 99999999999", "DATE"},
      {"NUM = 9223372036854775807", "NUM"},
      {"NUM = 1000000000", "NUM"},
      {"AMT = 9223372036854775807", "AMT"},
      {"AMT = -10000000.00", "AMT"},
      {"AMT = 1e300", "AMT"},
      {"NUM = 'many'", "NUM"},
  };
  AddRecord("Apple", 1);
  AddRecord("Banana", 2);
  file_.Close();
  const std::string path = dir_.File("TEST.DAT");
  for (const OutOfRange& c : cases) {
    SCOPED_TRACE(c.assignment);
    damage::Exec(path, "UPDATE TEST SET NUM = 2, AMT = 0, UNITS = 0, DATE = 0 WHERE POSITION = 2");
    damage::Exec(path, std::string("UPDATE TEST SET ") + c.assignment + " WHERE POSITION = 2");
    const std::string expected = std::string("DATA FILE ERROR (damaged record 2: ") + c.field + " out of range)";

    ASSERT_TRUE(file_.Get(1));
    const std::vector<uint8_t> apple(file_.record(), file_.record() + def_.record_size);
    EXPECT_FALSE(file_.Get(2));
    EXPECT_TRUE(file_.read_failed());
    EXPECT_EQ(file_.error_text(), expected);
    EXPECT_EQ(std::vector<uint8_t>(file_.record(), file_.record() + def_.record_size), apple);
    EXPECT_EQ(file_.Pointer(), 0);

    file_.Set(BY_NAME);
    ASSERT_TRUE(file_.Next());
    EXPECT_FALSE(file_.Next());
    EXPECT_EQ(file_.error_text(), expected) << "not the end of the file";
    EXPECT_EQ(file_.ReadErrorMessage(), "Error: " + expected + " Reading TEST");

    // A sum of the damaged field meets it; one of the other fields does not.
    const rt::FieldDef* damaged = c.field == std::string("UNITS") ? &UNITS
                                  : c.field == std::string("DATE") ? &DATE
                                  : c.field == std::string("NUM")  ? &NUM
                                                                   : &AMT;
    const rt::FieldDef* others[] = {damaged == &UNITS ? &DATE : &UNITS};
    const rt::FieldDef* asked[] = {others[0], damaged};
    int64_t sums[2] = {-1, -1};
    bool overflow = true;
    EXPECT_TRUE(file_.Sum(others, sums, &overflow)) << file_.error_text();
    EXPECT_FALSE(file_.Sum(asked, sums, &overflow));
    EXPECT_EQ(file_.error_text(), expected);
  }
  // The edges of each range still read.
  damage::Exec(path, "UPDATE TEST SET UNITS = -32768, DATE = 2147483647, NUM = 999999999, AMT = -9999999.99 "
                     "WHERE POSITION = 2");
  ASSERT_TRUE(file_.Get(2)) << file_.error_text();
  EXPECT_EQ(file_.GetNumber(UNITS), -32768);
  EXPECT_EQ(file_.GetNumber(DATE), 2147483647);
  EXPECT_EQ(file_.GetNumber(NUM), 999999999);
  EXPECT_EQ(file_.GetNumber(AMT), -999999999);
}

// Reads every record by name; the count read and the error that ended it.
std::pair<int, int> ScanByName(rt::KeyedFile& file) {
  int n = 0;
  file.Set(BY_NAME);
  while (file.Next()) ++n;
  return {n, file.error_code()};
}

// What went wrong before a scan stopped at a damaged page was taken as the
// end of the file by every caller; the file layer itself says which it was.
TEST_F(FileTest, ZeroedPagesEndScansWithAnError) {
  for (int i = 0; i < 400; ++i) AddRecord("Item" + std::to_string(1000 + i), i);
  file_.Close();
  const std::string path = dir_.File("TEST.DAT");
  ASSERT_EQ(ScanByName(file_), (std::pair{400, int{rt::kErrNotAvailable}}));
  file_.Close();
  for (const char* name : {"BY_NAME", "TEST"}) {
    SCOPED_TRACE(name);
    const std::string saved = ReadFile(path);
    damage::ZeroPage(path, damage::FirstLeaf(path, damage::RootPage(path, name)));
    ASSERT_TRUE(file_.Open()) << "the header and schema are sound: " << file_.error_text();
    auto [read, error] = ScanByName(file_);
    EXPECT_LT(read, 400);
    EXPECT_EQ(error, rt::kErrInvalidFile) << file_.error_text();
    EXPECT_TRUE(file_.read_failed());
    file_.Close();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << saved;
  }
}

// An enciphered file of one record, closed.
void MakeEnciphered(rt::KeyedFile& file) {
  ASSERT_TRUE(file.Create()) << file.error_text();
  file.Clear();
  file.SetString(NAME, "Apple");
  ASSERT_TRUE(file.Add()) << file.error_text();
  file.Close();
}

struct CipherDamage {
  const char* what;
  std::function<void(std::string* bytes)> damage;
  int error;
  const char* detail;
};

// What went wrong before: a flipped byte or a cut-short control file was
// reported as "INVALID OWNER PASSWORD".
TEST_F(CipherTest, DamageIsToldFromAWrongPassword) {
  MakeEnciphered(file_);
  const std::string path = dir_.File("TEST.DAT"), sound = ReadFile(path);
  const CipherDamage cases[] = {
      {"a byte of the records", [](std::string* b) { (*b)[b->size() - 40] ^= 1; }, rt::kErrInvalidFile,
       "damaged records"},
      {"a byte of the salt", [](std::string* b) { (*b)[30] ^= 1; }, rt::kErrInvalidFile, "damaged header"},
      {"cut in half", [](std::string* b) { b->resize(b->size() / 2); }, rt::kErrInvalidFile, "damaged records"},
      {"cut to its magic", [](std::string* b) { b->resize(12); }, rt::kErrInvalidFile, "damaged: cut short"},
      {"empty", [](std::string* b) { b->clear(); }, rt::kErrInvalidFile, "not an enciphered data file"},
  };
  for (const CipherDamage& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = sound;
    c.damage(&bytes);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_FALSE(file_.Open());
    EXPECT_EQ(file_.error_code(), c.error);
    EXPECT_EQ(file_.error_text(), std::string(rt::FileErrorText(c.error)) + " (" + c.detail + ")");
    EXPECT_EQ(ReadFile(path), bytes) << "left as it was";
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc) << sound;
  UseSettings(dir_, "OWNER_PASSWORD=wrong1\n");
  EXPECT_FALSE(file_.Open());
  EXPECT_EQ(file_.error_text(), "INVALID OWNER PASSWORD");
  UseSettings(dir_, "OWNER_PASSWORD=krovex\n");
  ASSERT_TRUE(file_.Get(1)) << file_.error_text();
  EXPECT_EQ(file_.GetString(NAME), "Apple");
}

// What went wrong before: a FIFO in a data file's place hung the start for
// ever, and a link to /dev/zero was read until memory ran out.
TEST(KeyedFileSpecial, SpecialFilesAreRefusedWithoutWaiting) {
  TempDir dir;
  UseSettings(dir, "OWNER_PASSWORD=krovex\n");
  const std::string path = dir.File("TEST.DAT");
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"FIFO", [&] { mkfifo(path.c_str(), 0600); }},
      {"link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", path); }},
      {"folder", [&] { std::filesystem::create_directory(path); }},
  };
  for (const auto& c : cases) {
    for (const char* password : {"", "OWNER_PASSWORD"}) {
      SCOPED_TRACE(std::string(c.what) + (*password ? ", enciphered" : ""));
      std::filesystem::remove_all(path);
      c.make();
      rt::FileDef def = MakeDef(password);
      rt::KeyedFile f(&def);
      f.SetFolder(dir.path());
      EXPECT_FALSE(f.Open());
      EXPECT_EQ(f.error_text(), "INVALID DATA FILE (not a regular file)");
      EXPECT_FALSE(f.Create());
    }
  }
  unsetenv("VELM_CONFIG");
  rt::ReloadSettings();
}

// What went wrong before: each save killed midway left a file of its own
// beside the control file (131 after 250 kills).
TEST_F(CipherTest, SavesUseOneTemporaryNameAndALeftoverGoesOnOpen) {
  MakeEnciphered(file_);
  const std::string tmp = dir_.File("TEST.DAT.tmp");
  auto names = [this] {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir_.path())) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"TEST.DAT", "velm.conf"}));

  std::ofstream(tmp) << "half a save";
  ASSERT_TRUE(file_.Open()) << file_.error_text();
  EXPECT_FALSE(std::filesystem::exists(tmp)) << "a leftover goes";
  file_.Close();

  // One being written by a running save (its lock held) stays.
  std::ofstream(tmp) << "a save under way";
  int held = open(tmp.c_str(), O_RDONLY);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  ASSERT_TRUE(file_.Open()) << file_.error_text();
  EXPECT_TRUE(std::filesystem::exists(tmp));
  close(held);
  file_.Close();

  ASSERT_TRUE(file_.Get(1));
  file_.SetString(NAME, "Apricot");
  ASSERT_TRUE(file_.Put()) << file_.error_text();
  EXPECT_EQ(names(), (std::vector<std::string>{"TEST.DAT", "velm.conf"}));
}

}  // namespace
