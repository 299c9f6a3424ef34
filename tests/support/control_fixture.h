// ControlTest: the main program headless over the three control records of
// MainProgramTest (letters "1" to "3", record 1 in force), with the access
// word "KROVEX" in the settings as a cheap Argon2id hash.
#pragma once

#include <sodium.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/layouts.h"
#include "pattern/globals.h"
#include "rt/idle.h"
#include "rt/settings.h"
#include "support/main_fixture.h"

namespace velm_test {

class ControlTest : public MainProgramTest {
 public:
  ControlTest() {
    WriteControlFile();
    WriteSettings("OWNER_PASSWORD=krovex\nACCESS_HASH=" + Hash("KROVEX") + "\n");
    rt::SetBlankerMinutes(0);
    velm::CTL_REC_NO = 1;
    velm::ACTION = velm::kNoAction;
    velm::FORM_MESSAGE.clear();
  }

  static std::string Hash(const std::string& word) {
    char hash[crypto_pwhash_STRBYTES];
    EXPECT_EQ(crypto_pwhash_str(hash, word.data(), word.size(), crypto_pwhash_OPSLIMIT_MIN,
                                crypto_pwhash_MEMLIMIT_MIN),
              0);
    return hash;
  }
  void WriteSettings(const std::string& text) {
    const std::string path = folder_ + "/velm.conf";
    std::filesystem::remove(path);
    std::string err;
    ASSERT_TRUE(rt::WriteSettingsFile(path, text, &err)) << err;
    rt::ReloadSettings();
  }

  // Control record `pos` as it stands on disk.
  static rt::KeyedFile& OnDisk(int64_t pos) {
    rt::KeyedFile& f = data::VELM_CTL;
    f.Close();
    EXPECT_TRUE(f.Get(pos)) << "record " << pos << ": " << f.error_text();
    return f;
  }
  // The first memo line without its trailing blanks and paragraph mark.
  static std::string FirstLetterLine(rt::KeyedFile& f) {
    std::string line(f.Memo().Line(0));
    return line.substr(0, line.find_last_not_of(" \xFF") + 1);
  }
  bool SomeWaitHolds(const std::string& text) const {
    for (const rt::ScreenBuffer& s : recorder.waits)
      if (Holds(s, text)) return true;
    return false;
  }
  bool SomeScreenHolds(const std::string& text) const {
    for (const rt::ScreenBuffer& s : recorder.presented)
      if (Holds(s, text)) return true;
    return false;
  }
};

}  // namespace velm_test
