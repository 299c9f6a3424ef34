// velm-setup DIR: makes a data folder ready: the settings file when missing,
// the initial control file and the report program's batch file. It never
// overwrites an existing file and says what it made and what it left alone.
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/layouts.h"
#include "rt/settings.h"

namespace {

// The defaults live here only, written once into the new settings file.
constexpr const char* kDefaultOwnerPassword = "krovex";
constexpr const char* kDefaultAccessWord = "KROVEX";

bool MakeSettings() {
  std::string path = rt::SettingsPath();
  if (std::filesystem::exists(path)) {
    std::printf("left alone: %s\n", path.c_str());
    return true;
  }
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, kDefaultAccessWord, 6, crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    std::fprintf(stderr, "velm-setup: cannot hash the access word\n");
    return false;
  }
  std::string text = std::string("# VELM settings\nOWNER_PASSWORD=") + kDefaultOwnerPassword +
                     "\nACCESS_HASH=" + hash + "\nDEFAULT_CITY=\nDEFAULT_STATE=\n";
  std::string err;
  if (!rt::WriteSettingsFile(path, text, &err)) {
    std::fprintf(stderr, "velm-setup: %s\n", err.c_str());
    return false;
  }
  rt::ReloadSettings();
  std::printf("made: %s\n", path.c_str());
  return true;
}

// Record 1: letter 1, titles, modem and the saved query; 2: letter 2;
// 3: letter 3, the default device and the record in force.
bool AddControlRecord(rt::KeyedFile& ctl, int n) {
  using namespace data::ctl;
  ctl.Clear();
  ctl.SetString(NAME_VERSION, "VELM Collectibles");
  ctl.SetString(CORRES_NO, std::to_string(n));
  ctl.SetString(CORRES_TITLE, "Letter " + std::to_string(n));
  ctl.SetString(DEVICE, "PRN");
  if (n == 1) {
    ctl.SetString(RPT_TTL, "VELM Collectibles");
    ctl.SetString(PORT, "1");
    ctl.SetString(TONE_PULSE, "T");
    ctl.SetString(ITEM_OPER, "*");
    ctl.SetString(DESC_OPER, "*");
    ctl.SetNumber(PRICE_TO, kQueryPriceTo);
    ctl.SetNumber(YEAR_FROM, kQueryYearFrom);
    ctl.SetNumber(YEAR_TO, kQueryYearTo);
  }
  if (n == 3) ctl.SetNumber(CTL_NO, 1);
  return ctl.Add();
}

// The three records, written into a folder of their own.
bool WriteControlRecords(const std::string& folder, std::string* err) {
  rt::KeyedFile& ctl = data::VELM_CTL;
  ctl.SetFolder(folder);
  bool ok = ctl.Create(true);
  for (int n = 1; ok && n <= 3; ++n) ok = AddControlRecord(ctl, n);
  if (!ok) *err = ctl.error_text();
  ctl.Close();
  return ok;
}

// The control file is made whole in a hidden folder beside it and only then
// linked into place, so a failure leaves no partial file that the next run
// would leave alone; the link never replaces a file that appeared meanwhile.
bool MakeControlFile(const std::string& dir) {
  const std::string name(data::VELM_CTL.name());
  const std::string path = dir + "/" + name;
  if (std::filesystem::exists(path)) {
    std::printf("left alone: %s\n", path.c_str());
    return true;
  }
  std::string work = dir + "/.velm-setup-XXXXXX";
  std::string err;
  bool ok = mkdtemp(work.data()) != nullptr;
  if (!ok) err = std::strerror(errno);
  if (ok) ok = WriteControlRecords(work, &err);
  if (ok && link((work + "/" + name).c_str(), path.c_str()) != 0) {
    err = std::strerror(errno);
    ok = false;
  }
  std::error_code ignored;
  std::filesystem::remove_all(work, ignored);
  if (!ok) {
    std::fprintf(stderr, "velm-setup: cannot make %s: %s\n", path.c_str(), err.c_str());
    return false;
  }
  std::printf("made: %s\n", path.c_str());
  return true;
}

std::string ShellQuote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

bool MakeBatchFile(const std::string& dir, const std::string& tools_dir) {
  std::string path = dir + "/VELM_RPT.BAT";
  if (std::filesystem::exists(path)) {
    std::printf("left alone: %s\n", path.c_str());
    return true;
  }
  std::ofstream out(path);
  out << "#!/bin/sh\n# Runs the report program in this folder.\nexec "
      << ShellQuote(tools_dir + "/velm_rpt") << " \"$@\"\n";
  out.close();
  if (!out || chmod(path.c_str(), 0755) != 0) {
    std::fprintf(stderr, "velm-setup: cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("made: %s\n", path.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velm-setup DIR\n");
    return 2;
  }
  if (sodium_init() < 0) return 1;
  // Nothing made here may be written by group or others: the folder, the
  // batch file the programs run, the settings with the owner password.
  umask(umask(0) | 022);
  std::error_code ec;
  std::filesystem::create_directories(argv[1], ec);
  std::string dir = std::filesystem::absolute(argv[1], ec).lexically_normal().string();
  if (ec || !std::filesystem::is_directory(dir)) {
    std::fprintf(stderr, "velm-setup: %s is not a folder\n", argv[1]);
    return 1;
  }
  if (!dir.empty() && dir.back() == '/') dir.pop_back();
  std::string self = std::filesystem::canonical("/proc/self/exe", ec).parent_path().string();
  bool ok = MakeSettings();
  if (ok && !rt::SettingsError().empty()) {
    std::fprintf(stderr, "velm-setup: %s\n", rt::SettingsError().c_str());
    ok = false;
  }
  ok = ok && MakeControlFile(dir);
  ok = MakeBatchFile(dir, self) && ok;
  return ok ? 0 : 1;
}
