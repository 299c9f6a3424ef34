/*
 * Checks the path of a report from device name to paper or screen: parsing the name, opening the
 * report file, converting the text, and handing it to a print command or a viewer. ParseDeviceName
 * yields the kind and append flag that ReportOutput::Open works from. PrintedPageText lays out the
 * text the viewer is given, while a print job keeps its control characters. Print commands are
 * tried first against a fake runner, which exposes the exact spec, and then for real with files in
 * the temporary folder.
 */
#include "rt/report_device.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <filesystem>
#include <string>

#include "fixtures/report/compare.h"
#include "rt/process.h"
#include "support/keyed_file_test_util.h"

namespace rt {
namespace {

// One leading "+" is taken as the append flag and the rest must match a name, ignoring case and
// outer blanks. So "++TEMP.TXT" sets append but leaves "+TEMP.TXT", which is unknown. Unknown
// names still get kPrinter, with known false, so they never turn into a file path.
TEST(DeviceName, OnlyTheThreeNamesAreDevices) {
  struct Case {
    const char* name;
    DeviceKind kind;
    bool append, known;
  } cases[] = {
      {"PRN", DeviceKind::kPrinter, false, true},
      {"prn  ", DeviceKind::kPrinter, false, true},
      {"VIEW", DeviceKind::kView, false, true},
      {" View", DeviceKind::kView, false, true},
      {"+VIEW", DeviceKind::kView, true, true},
      {"TEMP.TXT    ", DeviceKind::kTempFile, false, true},
      {"+temp.txt", DeviceKind::kTempFile, true, true},
      {"++TEMP.TXT", DeviceKind::kPrinter, true, false},
      {"VELMS.DAT", DeviceKind::kPrinter, false, false},
      {"../TEMP.TXT", DeviceKind::kPrinter, false, false},
      {"/tmp/VIEW", DeviceKind::kPrinter, false, false},
      {"TEMP", DeviceKind::kPrinter, false, false},
      {"", DeviceKind::kPrinter, false, false},
      {"+", DeviceKind::kPrinter, true, false},
  };
  for (const Case& c : cases) {
    DeviceName d = ParseDeviceName(c.name);
    EXPECT_EQ(d.kind, c.kind) << '"' << c.name << '"';
    EXPECT_EQ(d.append, c.append) << '"' << c.name << '"';
    EXPECT_EQ(d.known, c.known) << '"' << c.name << '"';
  }
}

// What went wrong before: TEMP.TXT or VIEW as a symbolic link made a report
// truncate the file it pointed to, and a FIFO there hung the report.
TEST(ReportOutput, ReportFilesAreNeverLinksOrSpecialFiles) {
  kftest::TempDir dir;
  const std::string target = dir.File("NOTES.DAT");
  const struct {
    DeviceKind kind;
    bool append;
    std::function<void(const std::string&)> make;
    const char* error;
  } cases[] = {
      {DeviceKind::kTempFile, false, [&](const std::string& p) { std::filesystem::create_symlink(target, p); },
       "Cannot open report device TEMP.TXT: it is a symbolic link"},
      {DeviceKind::kView, true, [&](const std::string& p) { std::filesystem::create_symlink(target, p); },
       "Cannot open report device VIEW: it is a symbolic link"},
      {DeviceKind::kTempFile, false, [](const std::string& p) { mkfifo(p.c_str(), 0600); },
       "Cannot open report device TEMP.TXT: No such device or address"},
      {DeviceKind::kView, false, [](const std::string& p) { std::filesystem::create_symlink("/dev/null", p); },
       "Cannot open report device VIEW: it is a symbolic link"},
  };
  ReportOutput out(dir.path(), [](std::string_view, std::string*) { return true; });
  for (const auto& c : cases) {
    const std::string path = out.PathOf(c.kind);
    SCOPED_TRACE(c.error);
    // Written anew in each round, so damage done in one case cannot hide or cause a failure in the
    // next. The temporary stream closes at the end of the statement, before Open is tried.
    std::ofstream(target) << "precious";
    // Both kinds occur twice in the table, and creating a link or FIFO fails where one already
    // exists. Removing a link leaves its target alone.
    std::filesystem::remove(path);
    c.make(path);
    std::string err;
    // For the FIFO the expected text is that of ENXIO, which a non-blocking open for writing gives
    // when nobody reads; a blocking open would wait here instead.
    EXPECT_FALSE(out.Open({c.kind, c.append}, &err));
    EXPECT_EQ(err, c.error);
    EXPECT_EQ(kftest::ReadFile(target), "precious");
  }
}

TEST(ReportText, Cp437BecomesUtf8ButLineEndsStay) {
  EXPECT_EQ(ReportTextToUtf8("a\r\n\f b"), "a\r\n\f b");
  EXPECT_EQ(ReportTextToUtf8("\xFF"), "\xC2\xA0");             // the paragraph mark
  // The literal is split because a hex escape takes in every hex digit that follows, so the 5
  // would otherwise become part of it.
  EXPECT_EQ(ReportTextToUtf8("\x9B" "5"), "\xC2\xA2" "5");     // cent sign
  EXPECT_EQ(ReportTextToUtf8("\xC4\xC4"), "\xE2\x94\x80\xE2\x94\x80");  // box line
}

// The viewer's copy reads as the paper would: CR LF and LF CR both start a
// new line, a lone CR prints over the line, an LF keeps the column, a form
// feed shows as a rule, trailing blanks go.
TEST(PrintedPage, ReadsAsThePrintedPage) {
  const std::string rule = [] {
    std::string r;
    for (int i = 0; i < 80; ++i) r += "\xE2\x94\x80";
    return r;
  }();
  // In "AB\nC" the line feed leaves the column at 2, so C gets two blanks before it. In "ABC\rX"
  // only the A is overprinted. An escape character becomes a blank, which keeps control sequences
  // from reaching the viewer's screen, and an unfinished last line still gets its line end.
  struct Case {
    std::string in, out;
  } cases[] = {
      {"A  \r\nB\r\n", "A\nB\n"},
      {"LINE1\n\n\n\rLINE5\n\r", "LINE1\n\n\nLINE5\n"},
      {"ABC\rX", "XBC\n"},
      {"AB\nC", "AB\n  C\n"},
      {"P1\r\n\f\rP2\r\n", "P1\n" + rule + "\nP2\n"},
      {"P1\f", "P1\n" + rule + "\n"},
      {"\r\n\r\n", "\n\n"},
      {"caf\xC3\xA9\r\n", "caf\xC3\xA9\n"},
      {"a\x1b[2Jb\r\n", "a [2Jb\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(PrintedPageText(c.in), c.out) << c.in;
}

// The job goes on standard input, never into the command line, and a
// failing command says why.
TEST(PrintCommand, JobOnStandardInputAndFailuresReported) {
  FakeProcessRunner fake;
  InstallRunner(&fake);
  PrintJobSender send = ShellPrintJob("lp -d office");
  std::string err;
  EXPECT_TRUE(send("page one\r\n\f", &err));
  ASSERT_EQ(fake.runs.size(), 1u);
  EXPECT_EQ(fake.runs[0].argv, (std::vector<std::string>{"/bin/sh", "-c", "lp -d office"}));
  EXPECT_EQ(fake.runs[0].stdin_bytes, "page one\r\n\f");
  EXPECT_EQ(fake.runs[0].mode, RunMode::kResident);
  // From here the command starts but exits with 1. The message quotes just the first line of its
  // output, so "more" is missing from the expected text.
  fake.status = 1;
  fake.output = "lp: The printer or class does not exist.\nmore";
  EXPECT_FALSE(send("x", &err));
  EXPECT_EQ(err, "The print command \"lp -d office\" failed (exit 1): lp: The printer or class does not exist.");
  // A failed start wins over the status still set to 1, and its message is passed on unchanged.
  fake.start_error = "cannot start /bin/sh";
  EXPECT_FALSE(send("x", &err));
  EXPECT_EQ(err, "cannot start /bin/sh");
  InstallRunner(nullptr);
}

TEST(PrintCommand, RealCommandGetsTheWholeJob) {
  std::string out = std::filesystem::temp_directory_path() / "velm-print-test.out";
  // The command appends, so a file left by an earlier run would come before the two jobs.
  std::filesystem::remove(out);
  std::string err;
  EXPECT_TRUE(ShellPrintJob("cat >> " + out)("\xE2\x94\x80 a\r\n\f", &err)) << err;
  // Each call runs the command once more; the file must hold both jobs back to back, with form
  // feed and multi-byte characters intact.
  EXPECT_TRUE(ShellPrintJob("cat >> " + out)("b\r\n", &err)) << err;
  EXPECT_EQ(report_fixture::ReadFile(out), "\xE2\x94\x80 a\r\n\fb\r\n");
  std::filesystem::remove(out);
}

// The viewer gets a copy that reads as the printed page, and the copy is
// gone afterwards.
TEST(Viewer, ShowsThePrintedPageCopy) {
  auto dir = std::filesystem::temp_directory_path();
  std::string view = dir / "velm-viewer-test.VIEW", seen = dir / "velm-viewer-test.seen";
  {
    // The stream must be closed before the viewer starts, or the text could still sit in the
    // buffer.
    std::FILE* f = std::fopen(view.c_str(), "w");
    std::fputs("LINE1\n\rLINE2  \r\n\f", f);
    std::fclose(f);
  }
  std::string err;
  // The command finds the page copy in "$1" and saves it under seen, where it can still be read
  // after the viewer's own copy is gone.
  ASSERT_TRUE(ShowInViewer("cp -f \"$1\" " + seen + " ; true", view, &err)) << err;
  EXPECT_EQ(report_fixture::ReadFile(seen), PrintedPageText("LINE1\n\rLINE2  \r\n\f"));
  // A viewer that ends with a non-zero status counts as a failure, and the status appears in the
  // message.
  EXPECT_FALSE(ShowInViewer("exit 3 ;", view, &err));
  EXPECT_NE(err.find("exit 3"), std::string::npos) << err;
  std::filesystem::remove(view);
  std::filesystem::remove(seen);
}

}  // namespace
}  // namespace rt
