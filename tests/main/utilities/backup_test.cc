#include "main/utilities/backup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "rt/picture.h"
#include "support/data_files.h"
#include "support/main_fixture.h"

namespace velm_test {
namespace {

constexpr const char* kComplete = "    Backup Complete  ";
constexpr const char* kOlder = "an older archive, to be kept whole";

class BackupTest : public MainProgramTest {
 public:
  BackupTest() {
    WriteControlFile();
    for (rt::KeyedFile* f : {&data::VELMS, &data::INVOICE, &data::CONTACT, &data::NOTES})
      EXPECT_TRUE(f->Create()) << f->error_text();
    AddNumbered(data::VELMS, 4, 2);
    AddNumbered(data::INVOICE, 3, 1);
    AddNumbered(data::CONTACT, 2, 0);
    AddNumbered(data::NOTES, 5, 3);
  }
  static std::vector<int64_t> Positions(rt::KeyedFile& f) {
    std::vector<int64_t> out;
    for (const StoredRecord& r : AllRecords(f)) out.push_back(r.pos);
    return out;
  }
  // The screen that showed the outcome (the last wait).
  const rt::ScreenBuffer& Outcome() const { return recorder.waits.back(); }
  // Writes `byte` over the file from `from` to its end.
  static void Damage(const char* name, size_t from, char byte) {
    const size_t size = std::filesystem::file_size(name);
    std::fstream f(name, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(from));
    f << std::string(size - from, byte);
  }
  static bool LeftoverFolder() {
    for (const auto& e : std::filesystem::directory_iterator("."))
      if (e.path().filename().string().rfind(".velm-backup-", 0) == 0) return true;
    return false;
  }
};

TEST_F(BackupTest, ShowsTheFourCountsAndEscCancelsWithoutPacking) {
  for (const char* keys : {"{Esc}", "{CtrlEsc}", "{Up}{Esc}", "q{Esc}"}) {
    recorder.waits.clear();
    beeps.clear();
    ASSERT_TRUE(RunOn(keys, velm::BACKUP)) << keys;
    const rt::ScreenBuffer& s = recorder.waits.front();
    EXPECT_EQ(Cells(s, 8, 21, 38), "Velm.dat      Inventory              3") << keys;
    EXPECT_EQ(Cells(s, 10, 51, 8), "       2");
    EXPECT_EQ(Cells(s, 12, 51, 8), "       2");
    EXPECT_EQ(Cells(s, 14, 51, 8), "       4");
    EXPECT_EQ(Cells(s, 17, 23, 34), "Enter = Proceed       Esc = Cancel");
    EXPECT_EQ(runner.runs.size(), 0u) << keys;
    EXPECT_EQ(Positions(data::VELMS), (std::vector<int64_t>{1, 3, 4})) << keys << ": not packed";
    EXPECT_EQ(beeps.size(), std::string(keys) == "q{Esc}" ? 1u : 0u) << keys;
  }
}

// What went wrong before: nothing was checked, and "Backup Complete" showed
// whatever state the files were in.
TEST_F(BackupTest, ADamagedFileIsNamedAndNothingIsPackedOrArchived) {
  struct Case {
    const char* file;
    size_t from;
  } cases[] = {{"NOTES.DAT", 4096}, {"VELM_CTL.DAT", 200}};
  for (const Case& c : cases) {
    for (rt::KeyedFile* f : {&data::NOTES, &data::VELM_CTL}) f->Close();
    const std::string before = Contents(c.file);
    Damage(c.file, c.from, 'Z');
    recorder.waits.clear();
    ASSERT_TRUE(RunOn("{Enter}x", velm::BACKUP)) << c.file;
    EXPECT_EQ(Cells(Outcome(), 6, 20, 40), rt::Center(std::string("Backup FAILED: damaged ") + c.file, 40));
    EXPECT_FALSE(Holds(Outcome(), kComplete)) << c.file;
    EXPECT_EQ(runner.runs.size(), 0u) << c.file;
    EXPECT_EQ(Positions(data::VELMS), (std::vector<int64_t>{1, 3, 4})) << c.file << ": not packed";
    EXPECT_FALSE(Exists("VELMS.ZIP"));
    std::ofstream(c.file, std::ios::binary) << before;  // sound again for the next case
  }
}

// The archiver gets every file of the five data files as an argument list,
// whatever the case of their names, and never the archive itself.
TEST_F(BackupTest, TheArchiverGetsEveryFileOfTheDataFiles) {
  std::ofstream("notebook.txt") << "x";
  std::ofstream("VIEW") << "x";
  std::filesystem::create_directory("VELMS.D");
  std::ofstream("VELMS.ZIP") << kOlder;
  ASSERT_TRUE(RunOn("{Enter}x", velm::BACKUP));
  ASSERT_EQ(runner.runs.size(), 1u);
  std::vector<std::string> argv = runner.runs[0].argv;
  ASSERT_EQ(argv.size(), 9u);
  EXPECT_EQ(argv[0], "zip");
  EXPECT_EQ(argv[1], "-q");
  EXPECT_TRUE(argv[2].rfind(".velm-backup-", 0) == 0 && argv[2].ends_with("/VELMS.ZIP")) << argv[2];
  EXPECT_EQ(std::vector<std::string>(argv.begin() + 3, argv.end()),
            (std::vector<std::string>{"CONTACT.DAT", "INVOICE.DAT", "NOTES.DAT", "VELMS.DAT",
                                      "VELM_CTL.DAT", "notebook.txt"}));
  EXPECT_EQ(Positions(data::VELMS), (std::vector<int64_t>{1, 2, 3})) << "packed first";
  EXPECT_EQ(Positions(data::NOTES), (std::vector<int64_t>{1, 2, 3, 4}));
}

// Control records are read by position (record 3 names the record in
// force), so packing the control file must not move record 3 into 2.
TEST_F(BackupTest, ThePackKeepsTheControlRecordsWhereTheyWere) {
  ASSERT_TRUE(data::VELM_CTL.Get(2));
  ASSERT_TRUE(data::VELM_CTL.Delete());
  ASSERT_TRUE(RunOn("{Enter}x", velm::BACKUP));
  EXPECT_EQ(Positions(data::VELM_CTL), (std::vector<int64_t>{1, 3}));
  ASSERT_TRUE(data::VELM_CTL.Get(3));
  EXPECT_EQ(data::VELM_CTL.GetString(data::ctl::NAME_VERSION), "TITLE 3");
}

// What went wrong before: a missing or failing archiver still showed
// "Backup Complete", and an update in place could spoil the last archive.
TEST_F(BackupTest, AFailingArchiverKeepsTheOlderArchiveWhole) {
  struct Case {
    int status;
    const char* start_error;
    const char* output;
    const char* headline;
    const char* reason;
  } cases[] = {
      {12, "", "zip error: Nothing to do!\nmore\n", "Backup FAILED: zip status 12",
       "zip error: Nothing to do!"},
      {0, "Cannot run zip: No such file or directory", "", "Backup FAILED: zip cannot be run",
       "Cannot run zip: No such file or directory"},
      {0, "", "", "Backup FAILED: VELMS.ZIP not replaced", "No such file or directory"},
  };
  for (const Case& c : cases) {
    std::ofstream("VELMS.ZIP") << kOlder;
    runner.status = c.status;
    runner.start_error = c.start_error;
    runner.output = c.output;
    recorder.waits.clear();
    ASSERT_TRUE(RunOn("{Enter}x", velm::BACKUP)) << c.headline;
    EXPECT_EQ(Cells(Outcome(), 6, 20, 40), rt::Center(c.headline, 40));
    EXPECT_EQ(Cells(Outcome(), 16, 21, 38), rt::Fit(c.reason, 38)) << c.headline;
    EXPECT_FALSE(Holds(Outcome(), kComplete)) << c.headline;
    EXPECT_EQ(Contents("VELMS.ZIP"), kOlder) << c.headline;
    EXPECT_FALSE(LeftoverFolder()) << c.headline;
  }
}

}  // namespace
}  // namespace velm_test
