// Runs the built velm-setup in a fresh folder.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/layouts.h"
#include "main/inventory/item_q1f.h"
#include "support/keyed_file_test_util.h"

namespace {

// `limits` are shell commands run first (bash's ulimit, in KiB).
int RunSetup(const kftest::TempDir& home, const std::string& folder, const std::string& limits = "") {
  std::string cmd = "VELM_CONFIG='" + home.File("conf/velm.conf") + "' '" VELM_BUILD_DIR "/velm-setup' '" +
                    folder + "' > '" + home.File("out.txt") + "' 2>&1";
  if (!limits.empty()) cmd = "bash -c \"" + limits + "; " + cmd + "\"";
  return std::system(cmd.c_str());
}

TEST(VelmSetup, MakesTheFolderReadyAndNeverOverwrites) {
  kftest::TempDir home;
  std::string folder = home.File("data");
  ASSERT_EQ(RunSetup(home, folder), 0) << kftest::ReadFile(home.File("out.txt"));
  struct stat st;
  ASSERT_EQ(stat(home.File("conf/velm.conf").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  std::string settings = kftest::ReadFile(home.File("conf/velm.conf"));
  EXPECT_NE(settings.find("ACCESS_HASH=$argon2id$"), std::string::npos);
  EXPECT_EQ(settings.find("KROVEX"), std::string::npos);  // only its hash
  EXPECT_NE(kftest::ReadFile(folder + "/VELM_RPT.BAT").find(VELM_BUILD_DIR "/velm_rpt"), std::string::npos);

  setenv("VELM_CONFIG", home.File("conf/velm.conf").c_str(), 1);
  rt::ReloadSettings();
  EXPECT_TRUE(rt::SettingHashMatches("ACCESS_HASH", "KROVEX"));
  EXPECT_FALSE(rt::SettingHashMatches("ACCESS_HASH", "krovex"));
  rt::KeyedFile ctl(&data::VelmCtlDef());
  ctl.SetFolder(folder);
  ASSERT_TRUE(ctl.Get(3)) << ctl.error_text();
  EXPECT_EQ(ctl.GetNumber(data::ctl::CTL_NO), 1);
  EXPECT_EQ(ctl.GetString(data::ctl::DEVICE), "PRN");
  for (const char* no : {"1", "2", "3"}) {
    ctl.Clear();
    ctl.SetString(data::ctl::CORRES_NO, no);
    EXPECT_TRUE(ctl.Get(data::ctl::BY_CORRES_NO)) << no;
  }
  ASSERT_TRUE(ctl.Get(1));
  EXPECT_EQ(ctl.GetString(data::ctl::PORT), "1");
  EXPECT_EQ(ctl.GetString(data::ctl::TONE_PULSE), "T");
  ctl.Close();

  std::string before = kftest::ReadFile(folder + "/VELM_CTL.DAT");
  ASSERT_EQ(RunSetup(home, folder), 0);
  EXPECT_EQ(kftest::ReadFile(folder + "/VELM_CTL.DAT"), before);
  std::string out = kftest::ReadFile(home.File("out.txt"));
  EXPECT_NE(out.find("left alone: " + folder + "/VELM_CTL.DAT"), std::string::npos) << out;
  EXPECT_EQ(out.find("made"), std::string::npos) << out;
  unsetenv("VELM_CONFIG");
  rt::ReloadSettings();
}

// Settings pointed at `home`'s file for the test's own reads of the folder.
struct SettingsOf {
  explicit SettingsOf(const kftest::TempDir& home) {
    setenv("VELM_CONFIG", home.File("conf/velm.conf").c_str(), 1);
    rt::ReloadSettings();
  }
  ~SettingsOf() {
    unsetenv("VELM_CONFIG");
    rt::ReloadSettings();
  }
};

// What went wrong before: record 1 held 99,999.99 and 9999, so the form's
// own defaults never applied and a dearer item was missing from every query.
TEST(VelmSetup, TheFirstQueryOfAFreshFolderFindsEveryItem) {
  kftest::TempDir home;
  const std::string folder = home.File("data");
  ASSERT_EQ(RunSetup(home, folder), 0) << kftest::ReadFile(home.File("out.txt"));
  SettingsOf settings(home);
  rt::KeyedFile& ctl = data::VELM_CTL;
  ctl.SetFolder(folder);
  ASSERT_TRUE(ctl.Get(1)) << ctl.error_text();
  const velm::ItemQuery query = velm::QueryOfControlBuffer();
  ctl.Close();
  EXPECT_EQ(query.price_to, 99999999);
  EXPECT_EQ(query.year_from, 1);
  EXPECT_EQ(query.year_to, 2099);
  velm::QueryItem item;
  item.item = "Grand Piano";
  item.year = 2000;
  item.sell_price = 15000000;  // 150,000.00
  EXPECT_TRUE(velm::ItemMatches(query, item));
}

// A control file that cannot be made whole is not made at all: the next run
// would leave a partial one alone for good.
TEST(VelmSetup, AFailedControlFileLeavesNothingBehind) {
  kftest::TempDir home;
  const std::string folder = home.File("data");
  // Files may grow to 24 KiB, less than the whole control file: a write
  // past that fails (the signal ignored) after the file was created.
  EXPECT_NE(RunSetup(home, folder, "trap '' XFSZ; ulimit -f 24"), 0);
  EXPECT_NE(kftest::ReadFile(home.File("out.txt")).find("cannot make " + folder + "/VELM_CTL.DAT"),
            std::string::npos)
      << kftest::ReadFile(home.File("out.txt"));
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(folder)) left.push_back(e.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{"VELM_RPT.BAT"});

  ASSERT_EQ(RunSetup(home, folder), 0) << kftest::ReadFile(home.File("out.txt"));
  SettingsOf settings(home);
  rt::KeyedFile ctl(&data::VelmCtlDef());
  ctl.SetFolder(folder);
  EXPECT_EQ(ctl.Records(), 3) << ctl.error_text();
}

// What went wrong before: under a permissive umask the data folder and the
// batch file the programs run could be written by anyone.
TEST(VelmSetup, MakesNothingOthersMayWrite) {
  kftest::TempDir home;
  const std::string folder = home.File("data/sub");
  const std::string cmd = "umask 000; VELM_CONFIG='" + home.File("conf/velm.conf") + "' '" VELM_BUILD_DIR
                          "/velm-setup' '" + folder + "' > /dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  for (const std::string& path : {home.File("data"), folder, folder + "/VELM_RPT.BAT", folder + "/VELM_CTL.DAT",
                                  home.File("conf"), home.File("conf/velm.conf")}) {
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0) << path;
    EXPECT_EQ(st.st_mode & 022, 0u) << path;
  }
}

}  // namespace
