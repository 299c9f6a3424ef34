#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "main/dial.h"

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

}  // namespace
}  // namespace velm
