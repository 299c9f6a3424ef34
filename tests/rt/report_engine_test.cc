#include "rt/report_engine.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/report/compare.h"
#include "rt/clock.h"
#include "rt/keyboard.h"

namespace rt {
namespace {

using report_fixture::ExpectSameAsFixture;
using report_fixture::ReadFile;

std::string Num3(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%3d", n);
  return buf;
}

// A small report: one detail line per name, a two-line closing section.
class ListReport : public ReportInstance {
 public:
  explicit ListReport(std::vector<std::string> names) : names_(std::move(names)) {}

  void Begin() override {
    began = true;
    count_ = 0;
  }
  Section Title() override { return SectionBuilder().At(3, "TEST TITLE").End().Build(); }
  bool First(ReportFrame& frame) override {
    next_ = 0;
    return Next(frame);
  }
  bool Next(ReportFrame& frame) override {
    if (next_ >= names_.size()) return false;
    if (frame.EscStops()) return false;
    current_ = names_[next_++];
    return true;
  }
  void Record(ReportFrame& frame) override {
    ++count_;
    if (on_record) on_record(count_);
    frame.Detail(SectionBuilder().At(2, "Item").At(7, current_, 10).End().Build());
    if (after_detail) after_detail();
  }
  Section Closing() override {
    return SectionBuilder().Repeat(2, 14, '=').End().At(2, "Count").At(8, Num3(count_)).End().Build();
  }
  void Restore() override { restored = true; }

  std::function<void(int)> on_record;  // before the detail prints
  std::function<void()> after_detail;
  bool began = false, restored = false;

 private:
  std::vector<std::string> names_;
  size_t next_ = 0;
  std::string current_;
  int count_ = 0;
};

class ReportEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/velm-report-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    folder_ = tmpl;
    out_ = std::make_unique<ReportOutput>(folder_, [this](std::string_view job, std::string* err) {
      jobs_.emplace_back(job);
      if (printer_fails_) *err = "lp: no printer";
      return !printer_fails_;
    });
    FlushKeys();
    SetLastKey(0);
    rt::SetSystemClock(&clock_);
  }
  void TearDown() override {
    rt::SetSystemClock(nullptr);
    out_.reset();
    FlushKeys();
    std::filesystem::remove_all(folder_);
  }

  ReportSettings Settings() {
    ReportSettings s;
    s.output = out_.get();
    s.device = &device_;
    s.page = &page_;
    s.line = &line_;
    s.viewer = [this] {
      viewer_saw_ = ReadFile(out_->PathOf(DeviceKind::kView));
      ++viewer_runs_;
    };
    return s;
  }
  ReportSpec Spec(int page_length, EscRule esc = EscRule::kIgnore) {
    ReportSpec spec;
    spec.body.page_length = page_length;
    spec.body.header = [this] {
      return SectionBuilder().At(2, "HEAD").At(7, Num3(page_)).End().Blank().Build();
    };
    spec.body.footer = [this] {
      return SectionBuilder().At(4, "PAGE").At(9, Num3(page_)).End().Raw("\f").Build();
    };
    spec.esc = esc;
    spec.esc_beep = [this] { ++beeps_; };
    return spec;
  }
  ReportEnd Run(ListReport& report, int page_length, EscRule esc = EscRule::kIgnore) {
    ReportFrame frame(Settings(), Spec(page_length, esc));
    ReportEnd end = frame.Run(report);
    error_ = frame.error();
    return end;
  }
  std::string TempTxt() { return ReadFile(out_->PathOf(DeviceKind::kTempFile)); }
  // A key pressed once the key check's 50 ms have passed.
  void Press(Key key) {
    clock_.Advance(50);
    PushKey(key);
  }

  rt::VirtualClock clock_;
  std::string folder_;
  std::unique_ptr<ReportOutput> out_;
  std::vector<std::string> jobs_;
  bool printer_fails_ = false;
  std::string device_ = "TEMP.TXT";
  int16_t page_ = 0, line_ = 0;
  std::string viewer_saw_;
  int viewer_runs_ = 0;
  int beeps_ = 0;
  std::string error_;
};

std::vector<std::string> Names(int n) {
  std::vector<std::string> v;
  for (int i = 1; i <= n; ++i) v.push_back("N" + std::to_string(i));
  return v;
}

// Page length 4: four details fill page 1; on page 2 the closing section
// would overrun, so the page is filled with one line feed and the footer,
// and the closing section stands alone on page 3, filled to its length.
TEST_F(ReportEngineTest, PagesAreFilledToTheirLengthBeforeEachFooter) {
  ListReport report(Names(7));
  EXPECT_EQ(Run(report, 4), ReportEnd::kCompleted);
  ExpectSameAsFixture(TempTxt(), "paged_seven.txt");
  EXPECT_EQ(page_, 3);
  EXPECT_EQ(device_, "TEMP.TXT");
  EXPECT_TRUE(report.began);
  EXPECT_TRUE(report.restored);
  EXPECT_TRUE(jobs_.empty());
}

// A section that exactly fills the page stays on it; an empty report still
// prints one header, its closing section and a filled page.
TEST_F(ReportEngineTest, ExactFitAndEmptyReport) {
  struct Case {
    int records, page_length;
    const char* fixture;
  } cases[] = {{2, 4, "exact_fit.txt"}, {0, 3, "empty.txt"}, {3, 0, "unpaged.txt"}};
  for (const Case& c : cases) {
    ListReport report(Names(c.records));
    EXPECT_EQ(Run(report, c.page_length), ReportEnd::kCompleted) << c.fixture;
    ExpectSameAsFixture(TempTxt(), c.fixture);
  }
}

TEST_F(ReportEngineTest, LineVariableCountsFromOneAfterTheHeader) {
  ListReport report(Names(5));
  std::vector<int> lines;
  report.after_detail = [&] { lines.push_back(line_); };
  Run(report, 4);
  // A header of 2 lines: line 3 is the first detail's; page 2 starts again.
  EXPECT_EQ(lines, (std::vector<int>{4, 5, 6, 7, 4}));
}

TEST_F(ReportEngineTest, TwoReportsInARowLeaveOnlyTheSecond) {
  ListReport first(Names(9));
  Run(first, 4);
  ListReport second(Names(7));
  Run(second, 4);
  ExpectSameAsFixture(TempTxt(), "paged_seven.txt");
}

TEST_F(ReportEngineTest, PlusInFrontOfTheDeviceAppendsAndStays) {
  ListReport first(Names(7));
  Run(first, 4);
  device_ = "+TEMP.TXT";
  ListReport second(Names(7));
  Run(second, 4);
  std::string once = report_fixture::Fixture("paged_seven.txt");
  EXPECT_EQ(TempTxt(), once + once);
  EXPECT_EQ(device_, "+TEMP.TXT");
}

// Ctrl+Esc pressed while the third detail prints: the key check after it
// abandons the report; the page is filled and its footer printed, the
// totals and the viewer are not, and the device loses its "+".
TEST_F(ReportEngineTest, CtrlEscAbandonsWithFooterAndNoTotals) {
  device_ = "VIEW";
  ListReport report(Names(7));
  report.on_record = [this](int n) {
    if (n == 3) Press(kCtrlEsc);
  };
  EXPECT_EQ(Run(report, 4), ReportEnd::kAbandoned);
  ExpectSameAsFixture(ReadFile(out_->PathOf(DeviceKind::kView)), "abandoned.txt");
  EXPECT_EQ(device_, "VIEW");
  EXPECT_EQ(viewer_runs_, 0);
  EXPECT_TRUE(report.restored);
}

// The keyboard is asked at the first record and then once 50 ms have
// passed, not at every record: records come 10 ms apart, so a Ctrl+Esc
// pressed at record 2 waits unread until the check at record 6.
TEST_F(ReportEngineTest, KeyCheckAsksTheKeyboardByElapsedTime) {
  device_ = "VIEW";
  ListReport report(Names(9));
  report.on_record = [this](int n) {
    clock_.Advance(n == 1 ? 0 : 10);
    if (n == 2) PushKey(kCtrlEsc);
    if (n > 2) {
      EXPECT_TRUE(KeyWaiting()) << "read before the 50 ms were up, at record " << n - 1;
    }
  };
  EXPECT_EQ(Run(report, 0), ReportEnd::kAbandoned);
  const std::string out = ReadFile(out_->PathOf(DeviceKind::kView));
  EXPECT_NE(out.find("N6"), std::string::npos);
  EXPECT_EQ(out.find("N7"), std::string::npos);
}

TEST_F(ReportEngineTest, OtherKeysAreReadAndDropped) {
  ListReport report(Names(3));
  report.on_record = [](int n) {
    if (n == 1) {
      PushKey('x');
      PushKey(kEnter);
    }
  };
  EXPECT_EQ(Run(report, 0), ReportEnd::kCompleted);
  EXPECT_FALSE(KeyWaiting());
  EXPECT_EQ(LastKey(), 'x');
}

// Esc as the last key read: per rule, nothing, a normal end with totals, or
// an abandon without them; both stops beep, and the record just read is
// not printed.
TEST_F(ReportEngineTest, EscRules) {
  struct Case {
    EscRule rule;
    ReportEnd end;
    const char* fixture;
    int beeps;
  } cases[] = {
      {EscRule::kIgnore, ReportEnd::kCompleted, "unpaged.txt", 0},
      {EscRule::kFinish, ReportEnd::kCompleted, "esc_finish.txt", 1},
      {EscRule::kAbandon, ReportEnd::kAbandoned, "esc_abandon.txt", 1},
  };
  for (const Case& c : cases) {
    beeps_ = 0;
    SetLastKey(0);
    ListReport report(Names(3));
    report.on_record = [this](int n) {
      if (n == 2) Press(kEsc);
    };
    EXPECT_EQ(Run(report, 0, c.rule), c.end) << c.fixture;
    ExpectSameAsFixture(TempTxt(), c.fixture);
    EXPECT_EQ(beeps_, c.beeps) << c.fixture;
    EXPECT_EQ(device_, "TEMP.TXT");
  }
}

// Esc already the last key when the report starts (the label question left
// with Esc): under the abandon rule only the title is printed.
TEST_F(ReportEngineTest, EscBeforeTheBodyOpensLeavesOnlyTheTitle) {
  SetLastKey(kEsc);
  ListReport report(Names(3));
  EXPECT_EQ(Run(report, 0, EscRule::kAbandon), ReportEnd::kAbandoned);
  EXPECT_EQ(TempTxt(), "  TEST TITLE\r\n");
  EXPECT_EQ(device_, "TEMP.TXT");
  EXPECT_TRUE(report.restored);
}

TEST_F(ReportEngineTest, ViewerShowsTheWholeClosedReport) {
  device_ = "view";
  ListReport report(Names(7));
  EXPECT_EQ(Run(report, 4), ReportEnd::kCompleted);
  EXPECT_EQ(viewer_runs_, 1);
  EXPECT_EQ(viewer_saw_, report_fixture::Fixture("paged_seven.txt"));
}

// The printer gets title and body as one job when the report ends, also
// when it was abandoned.
TEST_F(ReportEngineTest, PrinterGetsOneJobPerReport) {
  device_ = "PRN";
  ListReport report(Names(7));
  Run(report, 4);
  ASSERT_EQ(jobs_.size(), 1u);
  EXPECT_EQ(jobs_[0], report_fixture::Fixture("paged_seven.txt"));
  ListReport abandoned(Names(7));
  abandoned.on_record = [this](int n) {
    if (n == 3) Press(kCtrlEsc);
  };
  EXPECT_EQ(Run(abandoned, 4), ReportEnd::kAbandoned);
  ASSERT_EQ(jobs_.size(), 2u);
  EXPECT_EQ(jobs_[1], report_fixture::Fixture("abandoned.txt"));
  EXPECT_EQ(device_, "PRN");
}

// A name that is none of the three devices goes to the printer and is never
// opened as a file, however much it looks like one.
TEST_F(ReportEngineTest, UnknownDeviceNamesGoToThePrinter) {
  const std::string data = folder_ + "/VELMS.DAT";
  {
    std::FILE* f = std::fopen(data.c_str(), "w");
    std::fputs("inventory", f);
    std::fclose(f);
  }
  for (const char* name : {"VELMS.DAT", "../VELMS.DAT", "", "TEMP"}) {
    device_ = name;
    ListReport report(Names(1));
    EXPECT_EQ(Run(report, 0), ReportEnd::kCompleted) << name;
    EXPECT_EQ(device_, name);
  }
  EXPECT_EQ(ReadFile(data), "inventory");
  EXPECT_EQ(jobs_.size(), 4u);
  EXPECT_FALSE(std::filesystem::exists(folder_ + "/TEMP"));
}

// A device that cannot be opened or written ends the report with a
// message: the device name and the record are restored, no viewer runs and
// nothing goes to the printer instead.
TEST_F(ReportEngineTest, DeviceFailuresEndTheReportWithAMessage) {
  std::filesystem::create_directory(out_->PathOf(DeviceKind::kTempFile));
  ListReport cannot_open(Names(3));
  EXPECT_EQ(Run(cannot_open, 4), ReportEnd::kFailed);
  EXPECT_NE(error_.find("TEMP.TXT"), std::string::npos) << error_;
  EXPECT_TRUE(cannot_open.restored);
  EXPECT_EQ(device_, "TEMP.TXT");

  std::filesystem::remove(out_->PathOf(DeviceKind::kView));
  std::filesystem::create_symlink("/dev/full", out_->PathOf(DeviceKind::kView));
  device_ = "VIEW";
  ListReport cannot_write(Names(3));
  EXPECT_EQ(Run(cannot_write, 4), ReportEnd::kFailed);
  EXPECT_NE(error_.find("VIEW"), std::string::npos) << error_;
  EXPECT_EQ(device_, "VIEW");
  EXPECT_EQ(viewer_runs_, 0);
  EXPECT_TRUE(jobs_.empty());
}

TEST_F(ReportEngineTest, AFailedPrintCommandIsReported) {
  device_ = "PRN";
  printer_fails_ = true;
  ListReport report(Names(2));
  EXPECT_EQ(Run(report, 4), ReportEnd::kFailed);
  EXPECT_EQ(error_, "lp: no printer");
}

TEST(SectionBuilder, PlacesItemsAndCountsLineFeeds) {
  Section s = SectionBuilder()
                  .At(5, "AB")
                  .At(2, "xyz", 2)
                  .End("\n\n\n\n\r")
                  .At(3, "a\rb\nc\x1b")
                  .End("\n\r")
                  .Build();
  EXPECT_EQ(s.text, " xy AB\n\n\n\n\r  a b c \n\r");
  EXPECT_EQ(s.lines, 5);
  EXPECT_EQ(SectionBuilder().Raw("\r").Build().lines, 0);
  EXPECT_EQ(SectionBuilder().Blank(2).Build(7).lines, 7);
}

}  // namespace
}  // namespace rt
