#include "pattern/viewer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rt/display.h"
#include "rt/keyboard.h"
#include "rt/report_device.h"
#include "rt/screen.h"
#include "support/headless.h"

namespace velm_test {
namespace {

constexpr int kLastTop = 36;   // 61 rows: 60 lines and the page break's rule
constexpr int kLastLeft = 50;  // the 130-column line

// A report of 60 lines on two pages: line 10 is 130 columns wide, line 20
// a box line; a form feed follows line 30.
std::string Fixture() {
  std::string cp437;
  for (int i = 1; i <= 60; ++i) {
    std::string line = "LINE " + std::string(i < 10 ? "0" : "") + std::to_string(i);
    if (i == 10) {
      for (int c = static_cast<int>(line.size()) + 1; c <= 130; ++c)
        line += c % 10 == 0 ? static_cast<char>('0' + c / 10 % 10) : c % 5 == 0 ? '+' : '.';
    }
    if (i == 20) line += " " + std::string(30, '\xC4');
    cp437 += line + "\r\n";
    if (i == 30) cp437 += "\f";
  }
  return rt::ReportTextToUtf8(cp437);
}

class ViewerTest : public rt_test::HeadlessTest {
 protected:
  ViewerTest() {
    std::string t = (std::filesystem::temp_directory_path() / "velm-viewer-XXXXXX").string();
    dir_ = mkdtemp(t.data());
  }
  ~ViewerTest() override { std::filesystem::remove_all(dir_); }

  std::string Write(const std::string& text) {
    std::ofstream(dir_ + "/VIEW", std::ios::binary) << text;
    return dir_ + "/VIEW";
  }
  // Runs the viewer on `keys`; true when it returned (Esc) before they ran out.
  bool View(const std::string& path, const std::string& keys, bool* ok = nullptr) {
    std::string err;
    bool shown = false;
    bool returned = RunOn(keys, [&] { shown = velm::ViewReport(path, &err); });
    if (ok) *ok = shown;
    err_ = err;
    return returned;
  }
  // The screen the viewer should show of `text` from row `top`, column
  // `left`: the outside viewer's copy of it, cut to 25 rows of 80 columns.
  static std::vector<std::string> Expected(const std::string& text, int top, int left) {
    std::vector<std::string> rows;
    std::istringstream copy(rt::PrintedPageText(text));
    for (std::string line; std::getline(copy, line);) rows.push_back(rt::Utf8ToCp437(line));
    std::vector<std::string> screen;
    for (int r = top; r < top + rt::kScreenRows; ++r) {
      std::string cells = r < static_cast<int>(rows.size()) && left < static_cast<int>(rows[r].size())
                              ? rows[r].substr(left, rt::kScreenCols)
                              : "";
      cells.resize(rt::kScreenCols, ' ');
      screen.push_back(rt::Cp437ToUtf8(cells));
    }
    return screen;
  }
  void ExpectShown(const std::string& text, int top, int left, const std::string& keys) {
    std::vector<std::string> want = Expected(text, top, left);
    for (int r = 1; r <= rt::kScreenRows; ++r)
      ASSERT_EQ(ShownRow(r), want[r - 1]) << keys << ": row " << r;
  }

  std::string dir_, err_;
};

TEST_F(ViewerTest, KeysMoveByRowsScreensAndColumns) {
  const std::string text = Fixture();
  const std::string path = Write(text);
  struct Case {
    const char* keys;
    int top, left;
    size_t beeps;
  } cases[] = {
      {"", 0, 0, 0},
      {"{Down}", 1, 0, 0},
      {"{Down}{Down}{Up}", 1, 0, 0},
      {"{Up}", 0, 0, 1},
      {"{PgDn}", 25, 0, 0},  // the page break's rule on the sixth row
      {"{PgDn}{PgDn}", kLastTop, 0, 0},
      {"{PgDn}{PgDn}{PgDn}", kLastTop, 0, 1},
      {"{PgDn}{Down}{PgUp}", 1, 0, 0},
      {"{CtrlPgDn}", kLastTop, 0, 0},
      {"{End}", kLastTop, 0, 0},
      {"{End}{Down}", kLastTop, 0, 1},
      {"{End}{Up}", kLastTop - 1, 0, 0},
      {"{CtrlPgDn}{CtrlPgUp}", 0, 0, 0},
      {"{End}{Home}", 0, 0, 0},
      {"{Home}", 0, 0, 1},
      {"{Right}", 0, 10, 0},
      {"{Right}{Right}{Right}{Right}{Right}", 0, kLastLeft, 0},
      {"{Right}{Right}{Right}{Right}{Right}{Right}", 0, kLastLeft, 1},
      {"{Right}{Right}{Left}", 0, 10, 0},
      {"{Left}", 0, 0, 1},
      {"{Right}{End}", kLastTop, 10, 0},  // rows and columns move apart
      {"x{Enter}{CtrlEsc}{F1}{Del}", 0, 0, 5},
  };
  for (const Case& c : cases) {
    beeps.clear();
    ASSERT_FALSE(View(path, c.keys)) << c.keys << ": still waiting";
    ExpectShown(text, c.top, c.left, c.keys);
    EXPECT_EQ(beeps.size(), c.beeps) << c.keys;
  }
}

// An empty report shows an empty screen on which every key but Esc beeps.
TEST_F(ViewerTest, EmptyFileShowsNothingAndBeeps) {
  const std::string path = Write("");
  ASSERT_FALSE(View(path, "{Down}{PgDn}{End}{Right}{Left}"));
  ExpectShown("", 0, 0, "empty");
  EXPECT_EQ(beeps.size(), 5u);
}

// Esc gives back the screen under the viewer exactly; a missing file gives
// its message at once, takes no key and changes nothing.
TEST_F(ViewerTest, EscRestoresTheScreenAndMissingFilesSayWhy) {
  rt::ShowAbs(5, 10, "THE FORM UNDER IT", rt::Attr(rt::kYellow, rt::kBlue));
  const rt::ScreenBuffer before = rt::Screen();
  bool ok = false;
  EXPECT_TRUE(View(Write(Fixture()), "{PgDn}{Right}{Esc}", &ok));
  EXPECT_TRUE(ok);
  EXPECT_EQ(rt::Screen(), before);

  EXPECT_TRUE(View(dir_ + "/NONE", "{Down}", &ok));
  EXPECT_FALSE(ok);
  EXPECT_EQ(err_, "Cannot open " + dir_ + "/NONE: No such file or directory");
  EXPECT_TRUE(rt::KeyWaiting());
  EXPECT_EQ(rt::Screen(), before);
}

}  // namespace
}  // namespace velm_test
