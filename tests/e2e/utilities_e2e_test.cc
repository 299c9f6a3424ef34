/*
 * Drives the utility menu's backup, typed command and clock entries through tmux, then checks the
 * results on the screen and outside the program: in the data files, the archive and a file written
 * by a test script. The fixture fills the data files through the global KeyedFile objects, and the
 * restore check reads with the same ones, so TearDown detaches them from the test's folder. Backup
 * tests go in a fixed order: fill the files, reach the main menu, open the utility menu, then call
 * BackUp while its first entry is highlighted.
 */
#include <gtest/gtest.h>
#include <stdio.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/layouts.h"
#include "e2e/e2e_fixture.h"
#include "rt/clock.h"
#include "rt/date.h"
#include "rt/settings.h"
#include "support/data_files.h"

namespace velm_test {
namespace {

constexpr const char* kUtility = "UTILITY  MENU";
constexpr const char* kBackup = "Backing up Data files";
constexpr const char* kComplete = "Backup Complete";
// The pane's capture drops the blanks around it.
constexpr const char* kPrompt = "** PRESS ANY KEY TO CONTINUE **";
constexpr const char* kOlder = "an older archive, to be kept whole";
const char* const kFiveFiles[] = {"VELMS.DAT", "INVOICE.DAT", "CONTACT.DAT", "NOTES.DAT",
                                  "VELM_CTL.DAT"};

// Gives null for a name outside the five; callers pass names from kFiveFiles and use the result
// without a check.
rt::KeyedFile* FileNamed(const std::string& name) {
  for (rt::KeyedFile* f : {&data::VELMS, &data::INVOICE, &data::CONTACT, &data::NOTES,
                           &data::VELM_CTL})
    if (f->name() == name) return f;
  return nullptr;
}

class UtilitiesE2e : public MainProgramE2e {
 public:
  // The file objects are globals that outlive a test, so they are closed and lose their folder
  // before the base fixture finishes.
  void TearDown() override {
    for (const char* name : kFiveFiles) {
      FileNamed(name)->Close();
      FileNamed(name)->SetFolder("");
    }
    MainProgramE2e::TearDown();
  }
  // The program's own first start makes the data files; records are then
  // added behind its back, with a deleted one in three of them.
  void FillDataFiles() {
    FirstStart();
    // The last argument is the position left out, with 0 for none: 4 records without number 2
    // leave positions 1, 3 and 4, so the backup form shows 3 for Inventory.
    AddTo(data::VELMS, 4, 2);
    AddTo(data::INVOICE, 3, 1);
    AddTo(data::CONTACT, 2, 0);
    AddTo(data::NOTES, 5, 3);
  }
  void AddTo(rt::KeyedFile& f, int n, int gap) {
    f.SetFolder(folder_);
    AddNumbered(f, n, gap);
    f.Close();
  }
  // Starts the program with `path` as its search path, so that the archiver
  // it finds is the test's.
  void StartWithPath(const std::string& path) {
    // The old session is destroyed before a new one is built, which lets a test call this once per
    // case in a loop.
    tmux_.reset();
    tmux_.emplace();
    std::string err;
    // After -c, "velm" fills $0, so $1 is the config, $2 the program and $3 the search path. The
    // shell and the program are named by full path and start even when $3 holds neither.
    ASSERT_TRUE(tmux_->Start({"/bin/sh", "-c", "PATH=\"$3\" VELM_CONFIG=\"$1\" exec \"$2\"", "velm",
                              config_, VELM_BUILD_DIR "/velm", path},
                             &err, folder_))
        << err;
    ASSERT_TRUE(tmux_->WaitFor("MAIN MENU")) << tmux_->Capture();
  }
  // From the main menu (on Inventory) into the utility menu.
  void OpenUtilityMenu() {
    tmux_->SendKeys({"Down", "Right", "Enter"});
    ASSERT_TRUE(tmux_->WaitFor(kUtility)) << tmux_->Capture();
  }
  bool Gone(const std::string& text) {
    return Eventually([&] { return tmux_->Capture().find(text) == std::string::npos; });
  }
  std::string VelmsPositions() {
    std::vector<std::string> row =
        QueryRow("VELMS.DAT", "SELECT group_concat(POSITION) FROM (SELECT POSITION FROM VELMS ORDER BY 1)");
    return row.empty() ? "" : row[0];
  }
  std::string Run(const std::string& command) {
    // Only standard output is collected; a command that cannot be started gives an empty string.
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    char buf[4096];
    for (size_t n; p && (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    if (p) pclose(p);
    return out;
  }
  // A file that is missing reads as an empty string, which differs from kOlder and so fails the
  // comparison.
  std::string FileText(const std::string& name) {
    std::ostringstream s;
    s << std::ifstream(Path(name)).rdbuf();
    return s.str();
  }
  // Runs Backup and waits for its outcome: the screen as it showed it.
  std::string BackUp(const std::string& outcome) {
    tmux_->SendKeys({"Enter"});  // Backup is the first entry
    // EXPECT is used because ASSERT cannot return from a function that has a result.
    EXPECT_TRUE(tmux_->WaitFor(kBackup)) << tmux_->Capture();
    tmux_->SendKeys({"Enter"});
    EXPECT_TRUE(tmux_->WaitFor(outcome, 20000)) << tmux_->Capture();
    // The screen is kept before Space closes the page, since the outcome goes with it.
    std::string screen = tmux_->Capture();
    tmux_->SendKeys({"Space"});
    EXPECT_TRUE(Gone(kBackup)) << tmux_->Capture();
    return screen;
  }
};

TEST_F(UtilitiesE2e, BackupShowsTheCountsCancelsOnEscAndArchivesAllFiveFiles) {
  ASSERT_NO_FATAL_FAILURE(FillDataFiles());
  StartAtMenu();
  ASSERT_NO_FATAL_FAILURE(OpenUtilityMenu());
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(tmux_->WaitFor(kBackup)) << tmux_->Capture();
  EXPECT_NE(Row(8).find("Velm.dat      Inventory              3"), std::string::npos) << Row(8);
  EXPECT_NE(Row(10).find("Invoice.dat   Invoices               2"), std::string::npos) << Row(10);
  EXPECT_NE(Row(12).find("Contact.dat   Contacts/Clients       2"), std::string::npos) << Row(12);
  EXPECT_NE(Row(14).find("Notes.dat     Notes                  4"), std::string::npos) << Row(14);
  tmux_->SendKeys({"Escape"});
  ASSERT_TRUE(Gone(kBackup)) << tmux_->Capture();
  EXPECT_EQ(VelmsPositions(), "1,3,4") << "Esc packs nothing";
  EXPECT_FALSE(Exists("VELMS.ZIP"));

  BackUp(kComplete);
  // Packing closes the gap left by the deleted record, turning 1,3,4 into 1,2,3.
  EXPECT_EQ(VelmsPositions(), "1,2,3") << "packed";
  const std::string listing = Run("unzip -l '" + Path("VELMS.ZIP") + "'");
  for (const char* name : kFiveFiles) EXPECT_NE(listing.find(name), std::string::npos) << name << listing;

  // Each archived file restores to one that opens with the same records.
  const std::string restored = Path("restored");
  Run("unzip -q '" + Path("VELMS.ZIP") + "' -d '" + restored + "'");
  // Makes this process load its settings from the config the program ran with; both are undone
  // after the loop so that later tests do not inherit them.
  setenv("VELM_CONFIG", config_.c_str(), 1);
  rt::ReloadSettings();
  for (const char* name : kFiveFiles) {
    rt::KeyedFile& f = *FileNamed(name);
    f.SetFolder(folder_);
    // Read after the backup has packed the files, so positions can match those in the archive.
    const std::vector<StoredRecord> live = AllRecords(f);
    f.SetFolder(restored);
    ASSERT_TRUE(f.Open()) << name << ": " << f.error_text();
    EXPECT_EQ(AllRecords(f), live) << name;
    // Two empty files would also compare equal, so the match counts only if there were records.
    EXPECT_FALSE(live.empty()) << name;
  }
  unsetenv("VELM_CONFIG");
  rt::ReloadSettings();
  tmux_->SendKeys({"Escape"});
  ASSERT_TRUE(tmux_->WaitFor("MAIN MENU")) << tmux_->Capture();
  ExitFromMenu();
}

// What went wrong before: "Backup Complete" showed whatever the archiver
// did, and the archive was updated in place.
TEST_F(UtilitiesE2e, AMissingOrFailingArchiverNeverReportsABackup) {
  ASSERT_NO_FATAL_FAILURE(FillDataFiles());
  std::ofstream(Path("VELMS.ZIP")) << kOlder;
  std::filesystem::create_directory(Path("bin"));
  // The script uses just echo and exit, which are built into the shell, because the search path
  // holds only this folder. It writes to its second argument before failing: if that were
  // VELMS.ZIP itself and nothing put the old text back, the last check of the loop would fail.
  WriteScript("bin/zip", "echo 'zip I/O error: No space left on device' >&2\n"
                         "echo partial > \"$2\"\nexit 15");
  struct Case {
    std::string path, outcome;
  } cases[] = {{Path("bin"), "Backup FAILED: zip status 15"},
               {Path("nothing-here"), "Backup FAILED: zip cannot be run"}};
  for (const Case& c : cases) {
    StartWithPath(c.path);
    ASSERT_NO_FATAL_FAILURE(OpenUtilityMenu());
    const std::string screen = BackUp(c.outcome);
    EXPECT_EQ(screen.find(kComplete), std::string::npos) << screen;
    if (c.path == Path("bin")) {
      EXPECT_NE(screen.find("zip I/O error"), std::string::npos) << screen;
    }
    EXPECT_EQ(FileText("VELMS.ZIP"), kOlder) << c.outcome;
  }
}

TEST_F(UtilitiesE2e, ATypedCommandShowsItsOutputAndTheNextVisitStartsEmpty) {
  StartAtMenu();
  ASSERT_NO_FATAL_FAILURE(OpenUtilityMenu());
  tmux_->SendKeys({"Down", "Enter"});
  ASSERT_TRUE(tmux_->WaitFor("Enter command :")) << tmux_->Capture();
  // The shell has to work out the sum, so "hello-42" can only be found in the output, not in the
  // command as typed.
  tmux_->SendText("echo hello-$((6*7))");
  tmux_->SendKeys({"Enter", "Enter"});
  ASSERT_TRUE(tmux_->WaitFor(kPrompt)) << tmux_->Capture();
  EXPECT_EQ(Locate(kPrompt), (std::pair<int, int>{24, 41}));
  auto [row, col] = Locate("hello-42");
  EXPECT_EQ(col, 1);
  EXPECT_EQ(row, 23) << "right above the prompt\n" << tmux_->Capture();
  tmux_->SendKeys({"Space"});
  ASSERT_TRUE(Gone(kPrompt)) << tmux_->Capture();
  ASSERT_TRUE(tmux_->WaitFor(kUtility)) << tmux_->Capture();
  tmux_->SendKeys({"Enter"});  // the menu stays on DOS Command
  ASSERT_TRUE(tmux_->WaitFor("Enter command :")) << tmux_->Capture();
  EXPECT_EQ(Row(8).find("echo"), std::string::npos) << Row(8);
  EXPECT_TRUE(WaitCursor(8, 29)) << Cursor();
  tmux_->SendKeys({"Escape"});
  ASSERT_TRUE(Gone("Enter command :")) << tmux_->Capture();
}

// The date set shows on the main menu and reaches the report program's
// batch file in the environment, while the machine's clock goes on as it was.
TEST_F(UtilitiesE2e, ANewDateShowsOnTheMenuAndReachesTheReportProgram) {
  // Replaces the batch file with one that records the offset it was given instead of starting the
  // report program.
  WriteScript("VELM_RPT.BAT", "echo \"$VELM_CLOCK_OFFSET\" > OFFSET");
  const time_t before = time(nullptr);
  StartAtMenu();
  ASSERT_NO_FATAL_FAILURE(OpenUtilityMenu());
  tmux_->SendKeys({"Down", "Down", "Enter"});
  ASSERT_TRUE(tmux_->WaitFor("Clock Settings")) << tmux_->Capture();
  tmux_->SendText("07/04/30");
  tmux_->SendKeys({"Enter", "Enter"});
  ASSERT_TRUE(Gone("Clock Settings")) << tmux_->Capture();
  tmux_->SendKeys({"Escape"});
  ASSERT_TRUE(Eventually([&] { return Row(2).find(" 7/04/30") != std::string::npos; }))
      << tmux_->Capture();
  // The highlight is still on the utility entry, and Report is the one above it.
  tmux_->SendKeys({"Up", "Enter"});  // Report
  ASSERT_TRUE(Eventually([&] { return Exists("OFFSET"); })) << tmux_->Capture();
  ASSERT_TRUE(tmux_->WaitFor("MAIN MENU")) << tmux_->Capture();
  int64_t offset = 0;
  // The shell creates OFFSET before echo fills it, so reading is retried. good() also fails when
  // the number runs into the end of the file, so a value counts only once the newline after it is
  // there.
  ASSERT_TRUE(Eventually([&] { return (std::ifstream(Path("OFFSET")) >> offset).good(); }));
  // The offset is in seconds: added to the present time it must land on 4 July 2030, local time.
  // Only the day is compared, as the time of day keeps moving.
  time_t then = time(nullptr) + offset;
  tm local{};
  localtime_r(&then, &local);
  EXPECT_EQ(rt::StandardDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
            rt::StandardDate(2030, 7, 4));
  // Had the program set the machine's clock to 2030, the difference would be far more than the 120
  // seconds allowed for the run.
  EXPECT_LT(time(nullptr) - before, 120) << "the machine's clock is unchanged";
  ExitFromMenu();
}

}  // namespace
}  // namespace velm_test
