// ProgramTest runs procedures of either program headless in a data folder
// of its own (the current folder while the test runs), with the settings
// file there, a fake runner of outside commands and the end of the program
// turned into an exception that carries the exit code. Each program's
// fixture (main_fixture.h, report_fixture.h) links its procedures on top.
#pragma once

#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "data/layouts.h"
#include "rt/display.h"
#include "rt/process.h"
#include "rt/program_exit.h"
#include "rt/settings.h"
#include "support/headless.h"

namespace velm_test {

struct Exited {
  int code;
};

// Passes everything to the test's terminal and keeps each screen presented
// and the screen as it stood at each wait for a key.
class ScreenRecorder : public rt::Terminal {
 public:
  explicit ScreenRecorder(rt::Terminal* inner) : inner_(inner) {}
  bool Start(std::string* err) override { return inner_->Start(err); }
  void Stop() override { inner_->Stop(); }
  void ClearForCommand() override { inner_->ClearForCommand(); }
  void Present(const rt::ScreenBuffer& s) override {
    inner_->Present(s);
    presented.push_back(s);
  }
  void Invalidate() override { inner_->Invalidate(); }
  bool ReadKey(rt::Key* key, int timeout_ms) override {
    if (timeout_ms < 0) waits.push_back(presented.empty() ? rt::ScreenBuffer{} : presented.back());
    return inner_->ReadKey(key, timeout_ms);
  }
  void Bell() override { inner_->Bell(); }
  rt::LockStates Locks() override { return inner_->Locks(); }

  std::vector<rt::ScreenBuffer> presented, waits;

 private:
  rt::Terminal* inner_;
};

// `n` cells of a screen row from `col`, as CP437 bytes.
inline std::string Cells(const rt::ScreenBuffer& s, int row, int col, int n) {
  std::string out;
  for (int c = col; c < col + n; ++c) out += static_cast<char>(s.at(row, c).ch);
  return out;
}

inline bool Holds(const rt::ScreenBuffer& s, const std::string& text) {
  return s.Text(rt::kFullScreen).find(text) != std::string::npos;
}

class ProgramTest : public rt_test::HeadlessTest {
 public:
  ProgramTest() {
    char name[] = "/tmp/velm-prog-XXXXXX";
    folder_ = mkdtemp(name);
    back_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    setenv("VELM_CONFIG", (folder_ + "/velm.conf").c_str(), 1);
    setenv("TZ", "UTC", 1);
    tzset();
    std::string err;
    rt::WriteSettingsFile(folder_ + "/velm.conf", "OWNER_PASSWORD=krovex\n", &err);
    rt::ReloadSettings();
    rt::SetPasswordHashCost(1, 8192);
    rt::InstallRunner(&runner);
    rt::InstallTerminal(&recorder);
    rt::SetExitHandler([](int code) { throw Exited{code}; });
    clock.SetWall(1735725600);  // 1 January 2025, 10:00
  }
  ~ProgramTest() override {
    for (rt::KeyedFile* f :
         {&data::VELMS, &data::INVOICE, &data::CONTACT, &data::NOTES, &data::VELM_CTL})
      f->Close();
    rt::InstallTerminal(&term);  // the recorder goes before the base class cleans up
    rt::SetExitHandler(nullptr);
    rt::SetExitProcedure(nullptr);
    rt::InstallRunner(nullptr);
    std::filesystem::current_path(back_);
    std::filesystem::remove_all(folder_);
  }

  // Three control records titled "TITLE 1" to "TITLE 3"; record 3 names
  // `in_force` as the record in force. `fill` sets more fields of record i
  // before it is added.
  void WriteControlFile(int in_force = 1,
                        const std::function<void(rt::KeyedFile&, int i)>& fill = {}) {
    rt::KeyedFile& f = data::VELM_CTL;
    ASSERT_TRUE(f.Create(true)) << f.error_text();
    for (int i = 1; i <= 3; ++i) {
      f.Clear();
      f.SetString(data::ctl::CORRES_NO, std::to_string(i));
      f.SetString(data::ctl::NAME_VERSION, "TITLE " + std::to_string(i));
      f.SetString(data::ctl::MONTH, "MONTH " + std::to_string(i));
      if (i == 3) f.SetNumber(data::ctl::CTL_NO, in_force);
      if (fill) fill(f, i);
      ASSERT_TRUE(f.Add()) << f.error_text();
    }
    f.Close();
  }

  // Runs SQL on a data file behind the programs' back.
  static void Sql(const char* file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file, &db), SQLITE_OK);
    char* msg = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &msg), SQLITE_OK) << (msg ? msg : "");
    sqlite3_free(msg);
    sqlite3_close(db);
  }

  static bool Exists(const char* name) { return std::filesystem::exists(name); }
  static std::string Contents(const char* name) {
    std::ostringstream s;
    s << std::ifstream(name).rdbuf();
    return s.str();
  }

  // Runs `procedure` until the program ends; the exit code, or -1 when it
  // returned instead.
  template <typename F>
  int ExitCode(F procedure) {
    try {
      procedure();
    } catch (const Exited& e) {
      return e.code;
    }
    return -1;
  }

  rt::FakeProcessRunner runner;
  ScreenRecorder recorder{&term};
  std::string folder_;

 private:
  std::filesystem::path back_;
};

}  // namespace velm_test
