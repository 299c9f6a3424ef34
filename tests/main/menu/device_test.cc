#include "main/menu/device.h"

#include "pattern/report_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fixtures/report/data_folder.h"
#include "rt/keyboard.h"
#include "rt/screen.h"

namespace velm {
namespace {

class DeviceTest : public report_fixture::DataFolderTest {
 protected:
  void StoreDefault(const char* device) {
    EditControl(3, [&](rt::KeyedFile& c) { c.SetString(data::ctl::DEVICE, device); });
  }
  // The row of the last shown screen that holds `text`, 0 when none.
  int ShownRowWith(const std::string& text) const {
    for (int r = 1; r <= rt::kScreenRows; ++r) {
      if (ShownRow(r).find(text) != std::string::npos) return r;
    }
    return 0;
  }
};

// The choice starts on record 3's stored default, not on the device in
// use: Enter at once takes the default.
TEST_F(DeviceTest, StartsOnTheStoredDefault) {
  StoreDefault("TEMP.TXT");
  RPT_DEVICE = "VIEW";
  Type("{Enter}");
  DEVICE();
  EXPECT_EQ(RPT_DEVICE, "TEMP.TXT");
}

// What went wrong before: without record 3 the choice started on the device
// of whatever record the buffer held.
TEST_F(DeviceTest, AMissingRecord3IsSaidAndTheChoiceStartsOnTheFirstDevice) {
  EditControl(1, [&](rt::KeyedFile& c) { c.SetString(data::ctl::DEVICE, "TEMP.TXT"); });
  ASSERT_TRUE(data::VELM_CTL.Get(3) && data::VELM_CTL.Delete()) << data::VELM_CTL.error_text();
  ASSERT_TRUE(data::VELM_CTL.Get(1));  // its device is TEMP.TXT
  EXPECT_FALSE(RunOn("", [] { DEVICE(); })) << "the message waits for a key";
  EXPECT_GT(ShownRowWith("Control record 3 of VELM_CTL cannot be read"), 0);
  RPT_DEVICE = "VIEW";
  Type("{Enter}{Enter}");
  DEVICE();
  EXPECT_EQ(RPT_DEVICE, "PRN");
}

TEST_F(DeviceTest, ArrowsMoveAndEnterOrCtrlEnterTakes) {
  struct Case {
    const char* keys;
    const char* device;
  } cases[] = {{"{Right}{Enter}", "VIEW"},
               {"{Right}{Right}{CtrlEnter}", "TEMP.TXT"},
               {"{Right}{Right}{Right}{Left}{Enter}", "VIEW"}};
  for (const Case& c : cases) {
    RPT_DEVICE = "X";
    Type(c.keys);
    DEVICE();
    EXPECT_EQ(RPT_DEVICE, c.device) << c.keys;
  }
}

// Esc and Ctrl+Esc keep the device in use, whatever was highlighted.
TEST_F(DeviceTest, EscKeepsTheDeviceInUse) {
  for (const char* keys : {"{Right}{Esc}", "{Right}{Right}{CtrlEsc}"}) {
    RPT_DEVICE = "VIEW";
    Type(keys);
    DEVICE();
    EXPECT_EQ(RPT_DEVICE, "VIEW") << keys;
  }
}

// After a choice the control buffer holds the record in force again; the
// control file is never written.
TEST_F(DeviceTest, AChoiceRereadsTheRecordInForce) {
  CTL_REC_NO = 2;
  std::string before = File("VELM_CTL.DAT");
  Type("{Right}{Enter}");
  DEVICE();
  EXPECT_EQ(data::VELM_CTL.GetString(data::ctl::CORRES_NO), "2");
  EXPECT_EQ(data::VELM_CTL.Pointer(), 2);
  EXPECT_EQ(File("VELM_CTL.DAT"), before);
}

TEST_F(DeviceTest, WindowShowsTheDevicesWithTheDefaultHighlighted) {
  StoreDefault("VIEW");
  Type("{Esc}");
  DEVICE();
  int row = ShownRowWith("Send Report to :");
  ASSERT_GT(row, 0);
  std::string text = ShownRow(row);
  EXPECT_NE(text.find("Send Report to :VIEW          (PRN"), std::string::npos) << text;
  size_t at = text.find("(PRN  VIEW  TEMP.TXT)");
  ASSERT_NE(at, std::string::npos) << text;
  int view_col = static_cast<int>(at) + 7;
  EXPECT_EQ(term.shown().at(row, view_col).attr, rt::Attr(rt::kWhite, rt::kBlack));
  EXPECT_EQ(term.shown().at(row, view_col - 5).attr, rt::Attr(rt::kBlack, rt::kLightGrey));
  EXPECT_GT(ShownRowWith("CTRL_ENTER to continue"), 0);
}

// Ctrl+V shows the last VIEW output in the viewer command, on a copy that
// reads as the printed page, and the choice goes on afterwards.
TEST_F(DeviceTest, CtrlVRunsTheViewerThenTheChoiceGoesOn) {
  setenv("VELM_VIEWER", "most -s", 1);
  std::ofstream(folder_ + "/VIEW") << "A\r\n";
  term.Type(rt::Ctrl('V'));
  Type("{Right}{Enter}");
  DEVICE();
  unsetenv("VELM_VIEWER");
  ASSERT_EQ(runner_.runs.size(), 1u);
  const rt::ProcessSpec& run = runner_.runs[0];
  EXPECT_EQ(run.mode, rt::RunMode::kSwapped);
  ASSERT_EQ(run.argv.size(), 5u);
  EXPECT_EQ(run.argv[2], "most -s \"$1\"");
  EXPECT_NE(run.argv[4], folder_ + "/VIEW");  // a copy, not the file
  EXPECT_EQ(RPT_DEVICE, "VIEW");
  EXPECT_EQ(beeps.front(), (rt_test::BeepHeard{200, 8}));
}

TEST_F(DeviceTest, AFailedViewerSaysWhyAndWaitsForAKey) {
  setenv("VELM_VIEWER", "less", 1);
  Type("{Enter}");
  VIEWER();
  EXPECT_TRUE(rt::KeyWaiting()) << "a viewer that ran shows no message";
  rt::FlushKeys();
  runner_.status = 127;
  Type("{Enter}");
  VIEWER();
  unsetenv("VELM_VIEWER");
  EXPECT_FALSE(rt::KeyWaiting()) << "the failure's message takes a key";
}

// Without a viewer command the program's own viewer shows VIEW between the
// loading screens, Esc leaves it and the caller's screen comes back; a
// missing VIEW gives its message, which takes a key.
TEST_F(DeviceTest, OwnViewerWhenNoViewerCommandIsSet) {
  std::ofstream(folder_ + "/VIEW") << "FIRST LINE\r\n";
  rt::ShowAbs(3, 3, "THE CALLER", rt::Attr(rt::kYellow, rt::kBlue));
  const rt::ScreenBuffer before = rt::Screen();
  EXPECT_FALSE(RunOn("", VIEWER)) << "the viewer waits for its keys";
  EXPECT_EQ(ShownRow(1).substr(0, 11), "FIRST LINE ");
  EXPECT_TRUE(RunOn("{Esc}", VIEWER));
  EXPECT_GT(ShownRowWith("L O A D I N G"), 0) << "the loading screen once more";
  EXPECT_EQ(rt::Screen(), before);
  EXPECT_TRUE(runner_.runs.empty());

  std::filesystem::remove(folder_ + "/VIEW");
  EXPECT_FALSE(RunOn("", VIEWER)) << "the message waits for a key";
  EXPECT_GT(ShownRowWith("Cannot open"), 0);
  EXPECT_GT(ShownRowWith("No such file"), 0);
  EXPECT_TRUE(RunOn("{Enter}", VIEWER));
  EXPECT_EQ(rt::Screen(), before);
}

TEST_F(DeviceTest, ReportErrorsShowTheirWholeMessage) {
  Type("{Enter}");
  ShowReportError("The viewer command \"less\" failed (exit 127): sh: 1: less: not found");
  EXPECT_GT(ShownRowWith("The viewer command \"less\" failed (exit 127): sh: 1: less:"), 0);
  EXPECT_GT(ShownRowWith("found"), 0);
  EXPECT_GT(ShownRowWith("Press any key"), 0);
}

}  // namespace
}  // namespace velm
