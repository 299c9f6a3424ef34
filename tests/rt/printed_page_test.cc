#include "rt/printed_page.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "rt/report_device.h"
#include "rt/screen.h"

namespace rt {
namespace {

class PrintedPageTest : public ::testing::Test {
 protected:
  PrintedPageTest() {
    std::string t = (std::filesystem::temp_directory_path() / "velm-page-XXXXXX").string();
    dir_ = mkdtemp(t.data());
  }
  ~PrintedPageTest() override { std::filesystem::remove_all(dir_); }

  std::string Write(const std::string& text) {
    std::string path = dir_ + "/VIEW";
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // Every row of the file, read whole, trimmed and ended with "\n": the
  // form of the outside viewer's copy.
  static std::string AllRows(const PrintedPageFile& file) {
    std::string out, err;
    std::u32string cells;
    for (int64_t r = 0; r < file.rows(); ++r) {
      EXPECT_TRUE(file.ReadRow(r, 0, static_cast<int>(file.width()), &cells, &err)) << err;
      while (!cells.empty() && cells.back() == U' ') cells.pop_back();
      for (char32_t c : cells) AppendUtf8(c, &out);
      out += '\n';
    }
    return out;
  }
  static std::string Utf8(const std::u32string& cells) {
    std::string out;
    for (char32_t c : cells) AppendUtf8(c, &out);
    return out;
  }

  std::string dir_;
};

// Row by row the file reads as the outside viewer's copy of it, however
// the print head moves; the width is the widest row's.
TEST_F(PrintedPageTest, RowsReadAsTheViewerCopy) {
  const std::string long_row(130, 'w');
  const std::string wide = "\xE2\x95\x90";  // a double line, three bytes
  std::string many_wide;
  for (int i = 0; i < 2000; ++i) many_wide += wide;  // a row across read buffers
  struct Case {
    std::string in;
    int64_t width;
  } cases[] = {
      {"", 0},
      {"A  \r\nB\r\n", 3},
      {"LINE1\n\n\n\rLINE5\n\r", 5},
      {"ABC\rX", 3},
      {"AB\nC", 3},
      {"AB\nCD\nE\r\nF", 5},
      {"P1\r\n\f\rP2\r\n", 80},
      {"P1\f", 80},
      {"\f\f", 80},
      {"x\r\f\r\n", 80},
      {"\r\n\r\n", 0},
      {"caf\xC3\xA9\r\n", 4},
      {"a\x1b[2Jb\tc\r\n", 8},
      {long_row + "\r\nshort\r\n", 130},
      {"\r\n" + many_wide + "\r\n" + wide, 2000},
  };
  for (const Case& c : cases) {
    PrintedPageFile file;
    std::string err;
    ASSERT_TRUE(file.Open(Write(c.in), &err)) << err;
    EXPECT_EQ(AllRows(file), PrintedPageText(c.in)) << c.in;
    EXPECT_EQ(file.width(), c.width) << c.in;
  }
}

// A window of columns: blanks past a row's end and for rows past the last;
// a rule is 80 columns wide; a file larger than the scan's buffer keeps
// the characters that straddle it.
TEST_F(PrintedPageTest, WindowsOfColumns) {
  std::string text = std::string(1 << 20, 'x');
  text[(1 << 20) - 1] = '\xE2';  // a three-byte character across the buffer's end
  text += "\x94\x80" "y\r\nz\r\n\f" "0123456789\r\n";
  PrintedPageFile file;
  std::string err;
  ASSERT_TRUE(file.Open(Write(text), &err)) << err;
  ASSERT_EQ(file.rows(), 4);
  EXPECT_EQ(file.width(), (1 << 20) + 1);
  std::u32string cells;
  ASSERT_TRUE(file.ReadRow(0, (1 << 20) - 2, 4, &cells, &err)) << err;
  EXPECT_EQ(Utf8(cells), "x\xE2\x94\x80y ");
  ASSERT_TRUE(file.ReadRow(2, 78, 4, &cells, &err)) << err;
  EXPECT_EQ(Utf8(cells), "\xE2\x94\x80\xE2\x94\x80  ");
  ASSERT_TRUE(file.ReadRow(3, 5, 8, &cells, &err)) << err;
  EXPECT_EQ(Utf8(cells), "56789   ");
  ASSERT_TRUE(file.ReadRow(4, 0, 3, &cells, &err)) << err;
  EXPECT_EQ(Utf8(cells), "   ");
}

// Bytes that are not sound UTF-8 take one column each and show as '?',
// and never swallow a line end.
TEST_F(PrintedPageTest, UnsoundBytesShowAsQuestionMarks) {
  PrintedPageFile file;
  std::string err;
  ASSERT_TRUE(file.Open(Write("a\xC3\r\nb\xE2\x94z\r\n\x80" "c\xFF\r\n"), &err)) << err;
  ASSERT_EQ(file.rows(), 3);
  std::u32string cells;
  const char* want[] = {"a?", "b?z", "c?"};
  for (int r = 0; r < 3; ++r) {
    ASSERT_TRUE(file.ReadRow(r, 0, static_cast<int>(file.width()), &cells, &err)) << err;
    while (!cells.empty() && cells.back() == U' ') cells.pop_back();
    EXPECT_EQ(Utf8(cells), want[r]) << r;
  }
}

TEST_F(PrintedPageTest, MissingOrUnreadableFilesSayWhy) {
  PrintedPageFile file;
  std::string err;
  EXPECT_FALSE(file.Open(dir_ + "/NONE", &err));
  EXPECT_EQ(err, "Cannot open " + dir_ + "/NONE: No such file or directory");
  EXPECT_FALSE(file.Open(dir_, &err));
  EXPECT_EQ(err, "Cannot read " + dir_ + ": Is a directory");
  EXPECT_EQ(file.rows(), 0);
}

}  // namespace
}  // namespace rt
