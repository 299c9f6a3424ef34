// MainProgramE2e runs build/velm in a tmux pane, in a data folder of its own
// prepared by build/velm-setup, with $VELM_CONFIG pointing into the folder.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/tmux.h"

namespace velm_test {

class MainProgramE2e : public ::testing::Test {
 public:
  void SetUp() override {
    if (!TmuxSession::Available()) GTEST_SKIP() << "no tmux";
    char name[] = "/tmp/velm-e2e-XXXXXX";
    folder_ = mkdtemp(name);
    config_ = folder_ + "/velm.conf";
    std::string setup = "VELM_CONFIG='" + config_ + "' '" VELM_BUILD_DIR "/velm-setup' '" +
                        folder_ + "' >/dev/null";
    ASSERT_EQ(std::system(setup.c_str()), 0);
  }
  void TearDown() override {
    tmux_.reset();
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

  // Starts the program in a fresh pane. Its exit code goes to a file: tmux
  // can mark a pane dead before it knows the status.
  void StartVelm() {
    std::filesystem::remove(Path("STATUS"));
    tmux_.reset();
    tmux_.emplace();
    std::string err;
    ASSERT_TRUE(tmux_->Start({"/bin/sh", "-c", "VELM_CONFIG=\"$1\" \"$2\"; echo $? > STATUS",
                              "velm", config_, VELM_BUILD_DIR "/velm"},
                             &err, folder_))
        << err;
  }
  // The exit code once the program has ended.
  int ExitStatus(int timeout_ms = 5000) {
    int status = -1;
    EXPECT_TRUE(tmux_->WaitExit(&status, timeout_ms)) << tmux_->Capture();
    int code = -1;
    std::ifstream(Path("STATUS")) >> code;
    return code;
  }
  // The screen without row 2, whose time of day may move on.
  std::string MenuScreen() {
    std::string s = tmux_->Capture();
    size_t first = s.find('\n'), second = s.find('\n', first + 1);
    return s.substr(0, first) + s.substr(second);
  }

  std::string Path(const std::string& name) const { return folder_ + "/" + name; }
  bool Exists(const std::string& name) const { return std::filesystem::exists(Path(name)); }
  void WriteScript(const std::string& name, const std::string& body) {
    std::ofstream(Path(name)) << "#!/bin/sh\n" << body << "\n";
    std::filesystem::permissions(Path(name), std::filesystem::perms::owner_all);
  }
  void Sql(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Path(file).c_str(), &db), SQLITE_OK);
    char* msg = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg), SQLITE_OK) << msg;
    sqlite3_free(msg);
    sqlite3_close(db);
  }
  // The first column of the first row of a query.
  int QueryInt(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    int value = -1;
    if (sqlite3_open(Path(file).c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      value = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return value;
  }
  // Starts the program on the prepared folder, lets it make the data files,
  // and leaves it at once (Esc on the menu, Esc in the dialog).
  void FirstStart() {
    StartVelm();
    ASSERT_TRUE(tmux_->WaitFor("MAIN MENU")) << tmux_->Capture();
    tmux_->SendKeys({"Escape"});
    ASSERT_TRUE(tmux_->WaitFor("Are you ready to EXIT")) << tmux_->Capture();
    tmux_->SendKeys({"Escape"});
    ASSERT_EQ(ExitStatus(), 0);
  }

  std::optional<TmuxSession> tmux_;
  std::string folder_, config_;
};

}  // namespace velm_test
