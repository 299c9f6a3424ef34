// A small data file declaration and a temporary folder for the file-layer tests.
#pragma once

#include <gtest/gtest.h>
#include <sodium.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "rt/keyed_file.h"
#include "rt/settings.h"

namespace kftest {

// The fields lie end to end: offsets 0, 10, 15, 20 and 22 leave widths of 10, 5, 5, 2 and 4 bytes,
// which add up to the record size of 26 in MakeDef.
inline constexpr rt::FieldDef NAME = rt::StringField("T:NAME", 0, 10);
inline constexpr rt::FieldDef NUM = rt::DecimalField("T:NUM", 10, 9, 0);
inline constexpr rt::FieldDef AMT = rt::DecimalField("T:AMT", 15, 7, 2);
inline constexpr rt::FieldDef UNITS = rt::ShortField("T:UNITS", 20);
inline constexpr rt::FieldDef DATE = rt::LongField("T:DATE", 22);
inline const rt::KeyDef BY_NAME{.name = "T:BY_NAME", .parts = {&NAME}};
inline const rt::KeyDef BY_NUM{.name = "T:BY_NUM", .parts = {&NUM}, .unique = true};

// Without a password setting the file is renumbered on pack; naming one turns that off. The
// definition points at the fields and keys above, which live as long as the program.
inline rt::FileDef MakeDef(std::string_view password_setting = {}) {
  return {.label = "TEST", .prefix = "T", .dos_name = "TEST.DAT", .record_size = 26,
          .fields = {&NAME, &NUM, &AMT, &UNITS, &DATE},
          .memo = rt::MemoDef{"T:MEMO", "T:MEMO_LINES", 2, 10},
          .keys = {&BY_NAME, &BY_NUM},
          .renumber_on_pack = password_setting.empty(),
          .owner_password_setting = password_setting};
}

class TempDir {
 public:
  TempDir() {
    // mkdtemp overwrites the X's in place, so it needs a writable string of its own.
    std::string t = (std::filesystem::temp_directory_path() / "velm-test-XXXXXX").string();
    path_ = mkdtemp(t.data());
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  const std::string& path() const { return path_; }
  std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
};

inline std::string ReadFile(const std::string& path) {
  // Binary mode keeps each byte as stored; a file that can't be opened reads as "".
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Points the settings at a file in `dir` holding `text`.
inline void UseSettings(const TempDir& dir, const std::string& text) {
  std::string path = dir.File("velm.conf");
  // Removing the old file first means the new one inherits neither its text nor its permissions.
  std::filesystem::remove(path);
  std::ofstream(path) << text;
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  setenv("VELM_CONFIG", path.c_str(), 1);
  // The reload comes last, once both the file and the variable naming it are in place.
  rt::ReloadSettings();
}

// A file in a fresh folder, created empty.
class FileTest : public ::testing::Test {
 protected:
  // ASSERT_TRUE returns from the function on failure, which a constructor doesn't allow, so the
  // file is created here. The minimum hash cost keeps tests quick.
  void SetUp() override {
    rt::SetPasswordHashCost(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
    file_.SetFolder(dir_.path());
    ASSERT_TRUE(file_.Create()) << file_.error_text();
  }
  // Adds a record; returns its position.
  int64_t AddRecord(std::string_view name, int64_t num = 0, int64_t amt = 0) {
    // UNITS and DATE are not set here, so they stay as Clear leaves them. Names may repeat, but
    // `num` feeds the unique key.
    file_.Clear();
    file_.SetString(NAME, name);
    file_.SetNumber(NUM, num);
    file_.SetNumber(AMT, amt);
    EXPECT_TRUE(file_.Add()) << name << ": " << file_.error_text();
    return file_.Pointer();
  }

  // The order matters: file_ holds a pointer to def_, so it is built after it and destroyed before
  // it, and the folder is removed last.
  TempDir dir_;
  rt::FileDef def_ = MakeDef();
  rt::KeyedFile file_{&def_};
};

// An enciphered file in a fresh folder, not yet created; the owner password
// comes from a settings file there.
class CipherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::SetPasswordHashCost(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
    UseSettings(dir_, "OWNER_PASSWORD=krovex\n");
    file_.SetFolder(dir_.path());
  }
  // The environment outlives the test, so the variable is dropped and the settings reloaded before
  // the folder they came from disappears.
  void TearDown() override {
    unsetenv("VELM_CONFIG");
    rt::ReloadSettings();
  }
  TempDir dir_;
  rt::FileDef def_ = MakeDef("OWNER_PASSWORD");
  rt::KeyedFile file_{&def_};
};

}  // namespace kftest
