#include "rt/settings.h"

#include <cstdlib>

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
      {"OWNER_PASSWORD=\n", "settings line 1: bad value for OWNER_PASSWORD"},
      {"ACCESS_HASH=plaintext99\n", "settings line 1: bad value for ACCESS_HASH"},
      {"DEFAULT_STATE=Ohio\n", "settings line 1: bad value for DEFAULT_STATE"},
      {"VELM_COM1=ttyS0\n", "settings line 1: bad value for VELM_COM1"},
      {"OWNER_PASSWORD=a\x1b[2Jb\n", "settings line 1: bad value for OWNER_PASSWORD"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_EQ(rt::ParseSettings(c.text, &err), c.error == nullptr) << c.text;
    if (c.error) {
      EXPECT_EQ(err, c.error) << c.text;
    }
  }
}

TEST(Settings, EnvironmentOverridesPlatformSettingsOnly) {
  kftest::TempDir dir;
  kftest::UseSettings(dir, "VELM_PRINTER=lpr\nOWNER_PASSWORD=fromfile\nDEFAULT_CITY=Dayton\n");
  EXPECT_EQ(rt::Setting("VELM_PRINTER", "lp"), "lpr");
  EXPECT_EQ(rt::Setting("VELM_VIEWER", "less"), "less");
  setenv("VELM_PRINTER", "lp -d back", 1);
  setenv("OWNER_PASSWORD", "fromenv", 1);
  EXPECT_EQ(rt::Setting("VELM_PRINTER", "lp"), "lp -d back");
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

}  // namespace
