/*
 * Drives the utility menu with scripted keys and checks which linked procedure each entry or key
 * reaches, what ACTION holds before and after, and what the menu draws. The fixture swaps three
 * links for recorders that log their name with ACTION and then overwrite ACTION, so a case can
 * tell whether the menu put the old value back. A separate test without the fixture checks how
 * memory, disk and path values are fitted to their places.
 */
#include "main/utilities/util_mu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pattern/globals.h"
#include "support/main_fixture.h"
#include "support/main_links.h"

namespace velm_test {
namespace {

class UtilMuTest : public MainProgramTest {
 public:
  UtilMuTest() {
    LinkForOneScreen();
    velm::MainLinks& l = velm::Links();
    l.DEVICE = [this] { Called("DEVICE"); };
    l.VIEWER = [this] { Called("VIEWER"); };
    l.UPD_COM = [this] { Called("UPD_COM"); };
  }
  // Records the call; ACTION is changed, as the device choice and the
  // modem form may leave it.
  void Called(const char* name) {
    // Logged before the overwrite below, so "DEVICE 3" shows that the procedure was entered with
    // kDelete still in ACTION.
    calls.push_back(name + std::string(" ") + std::to_string(velm::ACTION));
    velm::ACTION = velm::kChange;
  }
  std::vector<std::string> calls;
};

TEST_F(UtilMuTest, EntriesAndKeysReachTheirProcedures) {
  struct Case {
    const char* keys;
    std::vector<std::string> calls;
    // 3 where the menu restores ACTION or calls nothing; 2 where an entry chosen from the list
    // keeps the change its procedure made.
    int16_t action_after;
  } cases[] = {
      {"{F7}{Esc}", {"DEVICE 3"}, 3},  // ACTION kept around F7 and Ctrl+V
      {"{Down}{Down}{Down}{Enter}{Esc}", {"DEVICE 3"}, 2},
      {"{Down}{Down}{Down}{Down}{CtrlEnter}{CtrlEsc}", {"UPD_COM 3"}, 2},
      {"{Down}{Down}{Down}{Down}{Down}{Enter}", {}, 3},  // Return
      {"{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Esc}", {}, 3},  // no wrap past Return
  };
  for (const Case& c : cases) {
    calls.clear();
    velm::ACTION = velm::kDelete;
    EXPECT_TRUE(RunOn(c.keys, velm::UTIL_MU)) << c.keys;
    EXPECT_EQ(calls, c.calls) << c.keys;
    EXPECT_EQ(velm::ACTION, c.action_after) << c.keys;
  }
  calls.clear();
  velm::ACTION = velm::kDelete;
  term.Type(rt::Ctrl('V'));
  ASSERT_TRUE(RunOn("{Esc}", velm::UTIL_MU));
  EXPECT_EQ(calls, (std::vector<std::string>{"VIEWER 3"}));
  EXPECT_EQ(velm::ACTION, velm::kDelete);
}

TEST_F(UtilMuTest, OpensOnBackupWithPassTextClearedAndTheBottomLine) {
  velm::PASS_TEXT = "left over";
  ASSERT_TRUE(RunOn("{Down}{Esc}", velm::UTIL_MU));
  EXPECT_EQ(velm::PASS_TEXT, "");
  // The first wait comes before {Down} is handled, so the highlight is still on the opening entry.
  const rt::ScreenBuffer& s = recorder.waits.front();
  EXPECT_EQ(Cells(s, 3, 35, 14), "UTILITY  MENU ");
  EXPECT_EQ(s.at(6, 30).attr, rt::Attr(rt::kBlack, rt::kLightGrey)) << "Backup highlighted";
  EXPECT_EQ(Cells(s, 25, 3, 12), "Current Path");
  EXPECT_EQ(Cells(s, 25, 16, 20), velm::PathDisplay(folder_));
  EXPECT_EQ(Cells(s, 19, 30, 23), "Use \x18\x19 to select choice");
}

TEST(UtilMuDisplays, MemoryAndDiskFitTheirPlaces) {
  // Memory counts in thousands and disk in 1024s: 655360 bytes give 655.36 and 640. 5 TiB
  // overflows both: the eight-character memory field turns to asterisks, the disk figure stops at
  // nine nines.
  struct Case {
    int64_t bytes;
    const char* memory;
    const char* disk;
  } cases[] = {
      {0, "    0.00KB Memory ", "0KB Disk Space        "},
      {655360, "  655.36KB Memory ", "640KB Disk Space      "},
      {1023, "    1.02KB Memory ", "0KB Disk Space        "},
      {int64_t{5} << 40, "********KB Memory ", "999999999KB Disk Space"},  // 5 TiB
  };
  for (const Case& c : cases) {
    EXPECT_EQ(velm::MemoryDisplay(c.bytes), c.memory) << c.bytes;
    EXPECT_EQ(velm::DiskDisplay(c.bytes), c.disk) << c.bytes;
  }
  // Cut to the 20 characters that the bottom line has for it.
  EXPECT_EQ(velm::PathDisplay("/home/someone/a/long/folder"), "/home/someone/a/long");
}

}  // namespace
}  // namespace velm_test
