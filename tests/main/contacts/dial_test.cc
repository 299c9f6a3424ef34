#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "data/layouts.h"
#include "main/contacts/contacts.h"
#include "main/contacts/dial.h"
#include "pattern/globals.h"
#include "main/contacts/upd_com.h"
#include "rt/display.h"
#include "rt/idle.h"
#include "main/links.h"
#include "support/keyed_file_test_util.h"
#include "support/headless.h"

namespace velm {
namespace {

// A pseudo-terminal stands in for COM1: VELM_COM1 names its slave, and the
// test reads at the master what the modem would have received. The slave
// stays open here too, so the program's close does not hang up the master.
class Com1Pty : public ::testing::Test {
 protected:
  void SetUp() override {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(master_, 0);
    ASSERT_EQ(grantpt(master_), 0);
    ASSERT_EQ(unlockpt(master_), 0);
    slave_path_ = ptsname(master_);
    slave_ = open(slave_path_.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave_, 0);
    setenv("VELM_COM1", slave_path_.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("VELM_COM1");
    close(slave_);
    close(master_);
  }

  // The next line that arrives at the master, up to its line end.
  std::string NextLine() {
    std::string got;
    char c;
    pollfd p{master_, POLLIN, 0};
    while (got.empty() || got.back() != '\n') {
      if (poll(&p, 1, 1000) <= 0 || read(master_, &c, 1) != 1) break;
      got += c;
    }
    return got;
  }

  int master_ = -1, slave_ = -1;
  std::string slave_path_;
};

constexpr ModemSettings kCom1Tone{1, 'T'};

TEST_F(Com1Pty, DialLineThenPickupThenHangUp) {
  std::string at_pickup;
  std::string err;
  ASSERT_TRUE(DialOnPort(kCom1Tone, "555-1212        ", [&] { at_pickup = NextLine(); }, &err))
      << err;
  EXPECT_EQ(at_pickup, "ATDT,555-1212        ; ATH\r\n");
  EXPECT_EQ(NextLine(), "ATH\r\n");
}

TEST_F(Com1Pty, StoredTextReachesThePortOnlyAsBytes) {
  // Run where a shell would leave its traces.
  auto dir = std::filesystem::temp_directory_path() / ("velm_dial_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  struct Case {
    std::string stored, sent;
  } cases[] = {
      {"1;touch a", "1;touch a       "},
      {"`touch b`", "`touch b`       "},
      {"$(touch c)", "$(touch c)      "},
      {"| >COM1 &", "| >COM1 &       "},
      // A line end in the text would start a command of its own.
      {"555\r\nAT&F&W", "555AT&F&W     "},
  };
  for (const Case& c : cases) {
    std::string at_pickup, err;
    ASSERT_TRUE(DialOnPort({1, 'P'}, c.stored, [&] { at_pickup = NextLine(); }, &err)) << err;
    EXPECT_EQ(at_pickup, "ATDP," + c.sent + "; ATH\r\n") << c.stored;
    EXPECT_EQ(NextLine(), "ATH\r\n") << c.stored;
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir)) << "something ran a command or made a file";
  std::filesystem::current_path(cwd);
  std::filesystem::remove_all(dir);
}

TEST(DialPort, MissingOrUnwritablePortSaysSoAndDoesNotHang) {
  auto dir = std::filesystem::temp_directory_path() / ("velm_port_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::string fifo = (dir / "fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);  // no reader: a write would wait forever
  for (std::string path : {(dir / "missing").string(), fifo, dir.string()}) {
    setenv("VELM_COM1", path.c_str(), 1);
    bool picked_up = false;
    std::string err;
    EXPECT_FALSE(DialOnPort(kCom1Tone, "555-1212", [&] { picked_up = true; }, &err)) << path;
    EXPECT_NE(err.find(path), std::string::npos) << err;
    EXPECT_FALSE(picked_up) << path;
  }
  unsetenv("VELM_COM1");
  std::filesystem::remove_all(dir);
}

TEST(DialText, CommandShownAndSettingsAccepted) {
  // Port 3, tone, 555-1212: 38 characters, the device name never cut.
  std::string shown = DialCommandText("T", "555-1212", "3");
  EXPECT_EQ(shown, "ECHO ATDT,555-1212        ; ATH > COM3");
  EXPECT_EQ(shown.size(), 38u);
  EXPECT_EQ(DialCommandText("P", "", "1"), "ECHO ATDP,                ; ATH > COM1");

  struct Case {
    const char* port;
    const char* type;
    bool ok;
  } cases[] = {{"1", "T", true}, {"4", "P", true}, {"2 ", "T ", true}, {" ", "T", false},
               {"5", "T", false}, {"0", "P", false}, {"1", "t", false}, {"1", "", false},
               {"12", "T", false}};
  for (const Case& c : cases) {
    ModemSettings m;
    EXPECT_EQ(ParseModemSettings(c.port, c.type, &m), c.ok) << c.port << c.type;
  }
  ModemSettings m;
  ASSERT_TRUE(ParseModemSettings("4", "P", &m));
  EXPECT_EQ(m.port, 4);
  EXPECT_EQ(m.type, 'P');
}

// The contact table with one contact, VELM_CTL as set up, and the pty as COM1.
class DialFromTable : public rt_test::HeadlessTest {
 protected:
  DialFromTable() {
    velm::LinkProcedures();
    kftest::UseSettings(dir_, "OWNER_PASSWORD=krovex\n");
    rt::SetPasswordHashCost(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
    for (rt::KeyedFile* f : {&data::CONTACT, &data::VELM_CTL}) {
      f->Close();
      f->SetFolder(dir_.path());
      EXPECT_TRUE(f->Create(true)) << f->name() << ": " << f->error_text();
    }
    rt::SetBlankerMinutes(0);
    ACTION = kNoAction;
    data::VELM_CTL.Clear();
    data::CONTACT.Clear();
    data::CONTACT.SetString(data::con::LAST, "Smith");
    data::CONTACT.SetString(data::con::BUSINESS, "Smith Coins");
    data::CONTACT.SetString(data::con::TELE_DIAL, "555-1212");
    EXPECT_TRUE(data::CONTACT.Add());
    pty_.SetUp();
  }
  ~DialFromTable() override {
    pty_.TearDown();
    for (rt::KeyedFile* f : {&data::CONTACT, &data::VELM_CTL}) f->SetFolder("");  // closes it too
    unsetenv("VELM_CONFIG");
    rt::ReloadSettings();
  }

  static void SetModem(const char* port, const char* type) {
    rt::KeyedFile& ctl = data::VELM_CTL;
    ctl.Clear();
    ctl.SetString(data::ctl::CORRES_NO, "1");
    ctl.SetString(data::ctl::PORT, port);
    ctl.SetString(data::ctl::TONE_PULSE, type);
    ASSERT_TRUE(ctl.Add()) << ctl.error_text();
    ASSERT_EQ(ctl.Pointer(), 1);
  }

  bool RunTable(std::string_view keys) {
    Type(keys);
    try {
      CONTACTS();
    } catch (const rt::HeadlessTerminal::ScriptEnded&) {
      return false;
    }
    return true;
  }

  std::string Screen() const {
    std::string text;
    for (int r = 1; r <= 25; ++r) text += ShownRow(r) + "\n";
    return text;
  }

  // The pty fixture's parts, driven by hand.
  struct Pty : Com1Pty {
    void TestBody() override {}
    using Com1Pty::NextLine;
    using Com1Pty::SetUp;
    using Com1Pty::TearDown;
  } pty_;
  kftest::TempDir dir_;
};

TEST_F(DialFromTable, F5SendsTheDialLineThenTheHangUp) {
  SetModem("1", "T");
  ASSERT_TRUE(RunTable("{F5}{Enter}{Esc}"));
  EXPECT_EQ(pty_.NextLine(), "ATDT,555-1212        ; ATH\r\n");
  EXPECT_EQ(pty_.NextLine(), "ATH\r\n");
  EXPECT_EQ(pty_.NextLine(), "");
  EXPECT_EQ(PASS_TEXT, "ECHO ATDT,555-1212        ; ATH > COM1");
  EXPECT_NE(std::find(beeps.begin(), beeps.end(), rt_test::BeepHeard{300, 8}), beeps.end());
}

TEST_F(DialFromTable, EscInThePickupWindowStillHangsUp) {
  SetModem("1", "P");
  ASSERT_TRUE(RunTable("{F5}{Esc}{Esc}"));
  EXPECT_EQ(pty_.NextLine(), "ATDP,555-1212        ; ATH\r\n");
  EXPECT_EQ(pty_.NextLine(), "ATH\r\n");
}

// A settings form cancelled with Ctrl+Esc used to dial all the same, on
// whatever port the control buffer held.
TEST_F(DialFromTable, CancelledSettingsDialNothing) {
  for (const char* cancel : {"{CtrlEsc}", "{Esc}"}) {
    ASSERT_TRUE(RunTable(std::string("{F5}") + cancel + "{Esc}")) << cancel;
    EXPECT_EQ(pty_.NextLine(), "") << cancel;
    EXPECT_EQ(data::VELM_CTL.Records(), 0) << cancel;
  }
}

TEST_F(DialFromTable, SettingsSavedOnTheWayAreRecordOneAndDialled) {
  // Port 1 and tone are the first choices.
  ASSERT_TRUE(RunTable("{F5}{CtrlEnter}{Enter}{Esc}"));
  EXPECT_EQ(pty_.NextLine(), "ATDT,555-1212        ; ATH\r\n");
  EXPECT_EQ(pty_.NextLine(), "ATH\r\n");
  rt::KeyedFile& ctl = data::VELM_CTL;
  ASSERT_EQ(ctl.Records(), 1);
  ASSERT_TRUE(ctl.Get(1)) << ctl.error_text();
  EXPECT_EQ(ctl.GetString(data::ctl::CORRES_NO), "1");
  EXPECT_EQ(ctl.GetString(data::ctl::PORT), "1");
  EXPECT_EQ(ctl.GetString(data::ctl::TONE_PULSE), "T");
}

TEST_F(DialFromTable, BlankPortOpensTheSettingsForm) {
  SetModem(" ", "T");
  ASSERT_FALSE(RunTable("{F5}"));
  EXPECT_NE(Screen().find("Modem Settings"), std::string::npos) << Screen();
  EXPECT_EQ(pty_.NextLine(), "");
}

// Each choice shows its value beside its label, before the items.
TEST_F(DialFromTable, SettingsFormShowsTheChosenValues) {
  SetModem(" ", "P");
  Type("{Right}{Right}{Enter}");
  EXPECT_THROW(UPD_COM(), rt::HeadlessTerminal::ScriptEnded);
  EXPECT_NE(Screen().find("Communication Port :3  1 2 3 4"), std::string::npos) << Screen();
  EXPECT_NE(Screen().find("Phone Dialing Type :P  T P"), std::string::npos) << Screen();
}

// What went wrong before: after a failed write the form put the user back on
// the port field but kept the save step in its history, so Esc wrote again
// (and failed again) instead of leaving.
TEST_F(DialFromTable, EscAfterAFailedSettingsWriteLeaves) {
  SetModem("2", "T");
  // While the form waits, record 1 goes away under it, so the rewrite fails.
  rt::SetIdle([] {
    const rt::KeyedFile::Saved buffer = data::VELM_CTL.Save();
    if (data::VELM_CTL.Get(1)) data::VELM_CTL.Delete();
    data::VELM_CTL.Restore(buffer);
  }, 18);
  Type("{+1500}{Enter}{Enter}{Enter}{Esc}");
  UPD_COM();
  EXPECT_EQ(ACTION, kChange) << "nothing was written";
  EXPECT_EQ(data::VELM_CTL.Records(), 0);
  EXPECT_EQ(term.keys_left(), 0u);
  rt::SetIdleOff();
}

TEST_F(DialFromTable, MissingPortIsReportedAndNothingWaits) {
  SetModem("1", "T");
  setenv("VELM_COM1", "/nonexistent/ttyS0", 1);
  ASSERT_FALSE(RunTable("{F5}"));
  EXPECT_NE(Screen().find("The modem could not be reached"), std::string::npos) << Screen();
  EXPECT_NE(Screen().find("/nonexistent/ttyS0"), std::string::npos) << Screen();
  EXPECT_EQ(Screen().find("Pick Up Phone"), std::string::npos) << Screen();
}

}  // namespace
}  // namespace velm
