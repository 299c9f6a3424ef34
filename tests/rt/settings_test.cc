/*
 * Checks how settings text is parsed, how a lookup chooses between environment, file and the
 * caller's fallback, and which files are refused. The parser is called directly on strings, while
 * the other tests put a file in a temporary folder and look at it through the lookup and its error
 * text. Environment variables outlive a test, so those tests end by unsetting VELM_CONFIG and
 * reloading.
 */
#include "rt/settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "support/keyed_file_test_util.h"

namespace {

TEST(Settings, EveryLineIsCheckedAndSecretsAreNeverEchoed) {
  struct Case {
    const char* text;
    const char* error;  // nullptr: accepted
  } cases[] = {
      {"OWNER_PASSWORD=krovex\n# note\n\nDEFAULT_CITY=Springfield\r\n", nullptr},
      {"DEFAULT_STATE=OH\nVELM_PRINTER=lp -d office\n", nullptr},
      {"OWNER_PASSWORD krovex\n", "settings line 1: expected NAME=VALUE"},
      {"DEFAULT_CITY=x\nPASSWORD=hunter2\n", "settings line 2: unknown setting PASSWORD"},
      {"OWNER_PASSWORD=\n", "settings line 1: bad value for OWNER_PASSWORD: is empty"},
      {"ACCESS_HASH=plaintext99\n", "settings line 1: bad value for ACCESS_HASH: is no Argon2id hash"},
      {"DEFAULT_STATE=Ohio\n", "settings line 1: bad value for DEFAULT_STATE: is longer than 2 characters"},
      {"DEFAULT_CITY=Llanfairpwllgwyngyllgo\n",
       "settings line 1: bad value for DEFAULT_CITY: is longer than 20 characters"},
      {"VELM_PRINTER=lp\t-d office\n", "settings line 1: bad value for VELM_PRINTER: holds a tab"},
      {"VELM_COM1=ttyS0\n", "settings line 1: bad value for VELM_COM1: is no absolute path"},
      {"OWNER_PASSWORD=a\x1b[2Jb\n", "settings line 1: bad value for OWNER_PASSWORD: holds a control character"},
      // A byte-order mark is skipped, not taken as part of the first name.
      {"\xEF\xBB\xBFOWNER_PASSWORD=krovex\n", nullptr},
      // What went wrong before: the last of two lines won.
      {"DEFAULT_CITY=Dayton\n#\nDEFAULT_CITY=Akron\n", "settings line 3: DEFAULT_CITY given twice (first on line 1)"},
      // Every fault is listed, each with its line.
      {"DEFAULT_STATE=Ohio\nBOGUS=1\nDEFAULT_STATE=OH\n",
       "settings line 1: bad value for DEFAULT_STATE: is longer than 2 characters\n"
       "settings line 2: unknown setting BOGUS\n"
       "settings line 3: DEFAULT_STATE given twice (first on line 1)"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_EQ(rt::ParseSettings(c.text, &err), c.error == nullptr) << c.text;
    if (c.error) {
      // The whole text is compared, so a message that quoted a rejected value such as hunter2
      // would fail here.
      EXPECT_EQ(err, c.error) << c.text;
    }
  }
}

TEST(Settings, EnvironmentOverridesPlatformSettingsOnly) {
  kftest::TempDir dir;
  kftest::UseSettings(dir, "VELM_PRINTER=lpr\nOWNER_PASSWORD=fromfile\nDEFAULT_CITY=Dayton\n");
  EXPECT_EQ(rt::Setting("VELM_PRINTER", "lp"), "lpr");
  EXPECT_EQ(rt::Setting("VELM_VIEWER", "less"), "less");
  // No reload follows, so the new value shows only if the lookup asks the environment at each
  // call.
  setenv("VELM_PRINTER", "lp -d back", 1);
  setenv("OWNER_PASSWORD", "fromenv", 1);
  EXPECT_EQ(rt::Setting("VELM_PRINTER", "lp"), "lp -d back");
  // The variable of the same name is set to fromenv at this point, yet the file's value must win.
  EXPECT_EQ(rt::Setting("OWNER_PASSWORD", ""), "fromfile");
  EXPECT_EQ(rt::Setting("DEFAULT_CITY", ""), "Dayton");
  unsetenv("VELM_PRINTER");
  unsetenv("OWNER_PASSWORD");
  // A bad file gives the fallbacks and a message that names the line only.
  kftest::UseSettings(dir, "OWNER_PASSWORD=secret1\nBOGUS\n");
  EXPECT_EQ(rt::Setting("OWNER_PASSWORD", ""), "");
  EXPECT_NE(rt::SettingsError().find("line 2"), std::string::npos);
  EXPECT_EQ(rt::SettingsError().find("secret1"), std::string::npos);
  unsetenv("VELM_CONFIG");
  rt::ReloadSettings();
}

// What went wrong before: a settings file others could read (it holds the
// owner password) was used, and a FIFO in its place hung the start.
TEST(Settings, OnlyAPrivateRegularFileIsRead) {
  kftest::TempDir dir;
  const std::string path = dir.File("velm.conf");
  setenv("VELM_CONFIG", path.c_str(), 1);
  struct Case {
    const char* what;
    std::function<void()> make;
    // A fragment to be found in the message, not all of it.
    const char* error;
  } cases[] = {
      {"0644", [&] { std::ofstream(path) << "OWNER_PASSWORD=krovex\n"; chmod(path.c_str(), 0644); },
       "others may read or change it (it holds the owner password); run: chmod 600 "},
      {"0620", [&] { std::ofstream(path) << "OWNER_PASSWORD=krovex\n"; chmod(path.c_str(), 0620); },
       "run: chmod 600 "},
      {"FIFO", [&] { mkfifo(path.c_str(), 0600); }, ": not a regular file"},
      {"folder", [&] { mkdir(path.c_str(), 0700); }, ": not a regular file"},
      {"missing", [] {}, "No such file or directory (velm-setup makes one)"},
      {"huge", [&] { std::ofstream(path) << std::string(70000, '#'); chmod(path.c_str(), 0600); },
       ": larger than 65536 bytes"},
  };
  for (const auto& c : cases) {
    // The path is the same for every case, and mkfifo and mkdir fail on a name that exists.
    // remove_all also takes away the folder.
    std::filesystem::remove_all(path);
    c.make();
    rt::ReloadSettings();
    // No case writes "none", so getting it proves the file's value was not used. The huge file is
    // one long comment of 70000 characters, leaving its size as the only reason to refuse it.
    EXPECT_EQ(rt::Setting("OWNER_PASSWORD", "none"), "none") << c.what;
    EXPECT_NE(rt::SettingsError().find(c.error), std::string::npos) << c.what << ": " << rt::SettingsError();
    EXPECT_NE(rt::SettingsError().find(path), std::string::npos) << c.what;
  }
  std::filesystem::remove_all(path);
  std::ofstream(path) << "OWNER_PASSWORD=krovex\n";
  // The mode of a newly created file depends on the umask, so it is set outright before the
  // reload.
  chmod(path.c_str(), 0600);
  rt::ReloadSettings();
  EXPECT_EQ(rt::Setting("OWNER_PASSWORD", "none"), "krovex");
  // A good load must also clear the message left by the last refused file.
  EXPECT_EQ(rt::SettingsError(), "");
  unsetenv("VELM_CONFIG");
  rt::ReloadSettings();
}

}  // namespace
