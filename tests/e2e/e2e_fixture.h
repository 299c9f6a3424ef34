// MainProgramE2e runs build/velm in a tmux pane, in a data folder of its own
// prepared by build/velm-setup, with $VELM_CONFIG pointing into the folder.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "rt/date.h"
#include "support/tmux.h"

namespace velm_test {

// Ctrl+Enter and Ctrl+Esc as the CSI-u protocol the programs switch on sends them.
inline constexpr const char* kCtrlEnter = "\x1b[13;5u";
inline constexpr const char* kCtrlEsc = "\x1b[27;5u";

// The bytes of the file at `path`; empty when it cannot be read.
inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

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

  // Starts `program` of the build folder in a fresh pane, with the shell
  // assignments `env` (such as "VELM_PRINTER='cat >> PRINTED.TXT'") before
  // it. Its exit code goes to a file: tmux can mark a pane dead before it
  // knows the status.
  void StartVelm(const std::string& env = "", const std::string& program = "velm") {
    std::filesystem::remove(Path("STATUS"));
    tmux_.reset();
    tmux_.emplace();
    std::string err;
    const std::string line = "VELM_CONFIG=\"$1\" " + env + " \"$2\"; echo $? > STATUS";
    ASSERT_TRUE(tmux_->Start({"/bin/sh", "-c", line, program, config_, VELM_BUILD_DIR "/" + program},
                             &err, folder_))
        << err;
  }
  // Starts the program and waits for its menu.
  void StartAtMenu() {
    StartVelm();
    ASSERT_TRUE(tmux_->WaitFor("MAIN MENU")) << tmux_->Capture();
  }
  // Leaves the program from its menu: Esc, then Esc in the exit dialog.
  void ExitFromMenu() {
    tmux_->SendKeys({"Escape"});
    ASSERT_TRUE(tmux_->WaitFor("Are you ready to EXIT")) << tmux_->Capture();
    tmux_->SendKeys({"Escape"});
    ASSERT_EQ(ExitStatus(), 0);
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
  // The columns of the first row of a query, as text; empty when there is none.
  std::vector<std::string> QueryRow(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    std::vector<std::string> row;
    if (sqlite3_open(Path(file).c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
      for (int i = 0; i < sqlite3_column_count(st); ++i) {
        const unsigned char* text = sqlite3_column_text(st, i);
        row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
      }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return row;
  }
  // The first column of the first row of a query.
  int QueryInt(const std::string& file, const std::string& sql) {
    std::vector<std::string> row = QueryRow(file, sql);
    return row.empty() ? -1 : std::atoi(row[0].c_str());
  }
  // Today as a standard date, as the program's clock gives it in a fresh folder.
  static int32_t Today() {
    time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    return rt::StandardDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  }

  // Screen row `row` (1-based) of the pane.
  std::string Row(int row) {
    std::istringstream screen(tmux_->Capture());
    std::string line;
    for (int i = 0; i < row && std::getline(screen, line);) ++i;
    return line;
  }
  // Row and column (1-based) of the first cell where `text` shows; {0, 0}
  // when it shows nowhere.
  std::pair<int, int> Locate(const std::string& text) {
    std::istringstream screen(tmux_->Capture());
    std::string line;
    for (int row = 1; std::getline(screen, line); ++row) {
      size_t at = line.find(text);
      if (at == std::string::npos) continue;
      int col = 1;
      for (size_t i = 0; i < at; ++i) col += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
      return {row, col};
    }
    return {0, 0};
  }
  std::string ColoursOf(const std::string& text) {
    auto [row, col] = Locate(text);
    return ColoursAt(row, col);
  }
  // The colours of the cell at `row`, `col` (1-based) as "fg/bg" SGR codes, an
  // empty code standing for the terminal's default; "+r" marks reverse video.
  std::string ColoursAt(int row, int col) {
    std::string out;
    tmux_->Tmux({"capture-pane", "-e", "-N", "-p", "-t", "velm"}, &out);
    std::string fg, bg, reverse;
    int r = 1, c = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      unsigned char b = out[i];
      if (b == '\x1b' && i + 1 < out.size() && out[i + 1] == '[') {
        size_t end = out.find('m', i);
        if (end == std::string::npos) break;
        ApplySgr(out.substr(i + 2, end - i - 2), &fg, &bg, &reverse);
        i = end;
      } else if (b == '\n') {
        ++r;
        c = 0;
      } else if ((b & 0xC0) != 0x80 && ++c == col && r == row) {
        return fg + "/" + bg + reverse;
      }
    }
    return "none";
  }
  // The cursor as "row,col" (1-based).
  std::string Cursor() {
    std::string out;
    tmux_->Tmux({"display-message", "-p", "-t", "velm", "#{cursor_y} #{cursor_x}"}, &out);
    int y = -1, x = -1;
    std::istringstream(out) >> y >> x;
    return std::to_string(y + 1) + "," + std::to_string(x + 1);
  }
  // Polls until the cursor stands at `row`, `col`, for at most `timeout_ms`.
  bool WaitCursor(int row, int col, int timeout_ms = 5000) {
    const std::string want = std::to_string(row) + "," + std::to_string(col);
    return Eventually([&] { return Cursor() == want; }, timeout_ms);
  }
  // Polls `ok` until it holds, for at most `timeout_ms`: a screen may be
  // caught half painted.
  bool Eventually(const std::function<bool()>& ok, int timeout_ms = 5000) {
    for (int waited = 0; !ok(); waited += 20) {
      if (waited >= timeout_ms) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  }
  // Waits for the cursor at `row`, `col` in a form's memo editor, leaves the
  // editor with Esc (which writes the form's record) and waits for `then`.
  void EscFromEditor(int row, int col, const std::string& then) {
    ASSERT_TRUE(WaitCursor(row, col)) << Cursor() << "\n" << tmux_->Capture();
    tmux_->SendKeys({"Escape"});
    ASSERT_TRUE(tmux_->WaitFor(then)) << tmux_->Capture();
  }
  // Types each text into a field and completes it with Enter; an empty text
  // passes the field as it is.
  void Fill(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
      if (!text.empty()) tmux_->SendText(text);
      tmux_->SendKeys({"Enter"});
    }
  }

  // Starts the program on the prepared folder, lets it make the data files,
  // and leaves it at once (Esc on the menu, Esc in the dialog).
  void FirstStart() {
    StartAtMenu();
    ExitFromMenu();
  }

  std::optional<TmuxSession> tmux_;
  std::string folder_, config_;

 private:
  // Applies one SGR sequence's parameters to the colours in force.
  static void ApplySgr(const std::string& params, std::string* fg, std::string* bg,
                       std::string* reverse) {
    std::istringstream in(params);
    std::string n;
    if (params.empty()) *fg = *bg = *reverse = "";
    while (std::getline(in, n, ';')) {
      const int code = std::atoi(n.c_str());
      std::string rest;
      if (code == 38 || code == 48) std::getline(in, rest);  // 256-colour or RGB form
      if (code == 0) *fg = *bg = *reverse = "";
      else if (code == 7 || code == 27) *reverse = code == 7 ? "+r" : "";
      else if (code == 38 || code == 39 || (code >= 30 && code <= 37) || (code >= 90 && code <= 97))
        *fg = code == 39 ? "" : n + (rest.empty() ? "" : ";" + rest);
      else if (code == 48 || code == 49 || (code >= 40 && code <= 47) || (code >= 100 && code <= 107))
        *bg = code == 49 ? "" : n + (rest.empty() ? "" : ";" + rest);
    }
  }
};

}  // namespace velm_test
